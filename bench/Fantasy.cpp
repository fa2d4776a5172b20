/*
 * Times how long a list of 1000 players takes to sort and redraw after a tap on a sort button. The
 * peer is scripted with generated players before the contest is entered, and the median of 21 taps
 * is the figure.
 */
#include "bench/Bench.h"
#include "support/app/AppDriver.h"

namespace bench {
namespace {

QJsonArray players(int count)
{
    QJsonArray list;
    for (int number = 0; number < count; ++number) {
        // 7919 shares no factor with 1000, so each number from 0 to 999 turns up once, out of
        // order: player 1 gets 919, hence FPPG 11.9, OPRK 8 and salary 9933.
        const int scrambled = number * 7919 % count;
        list += QJsonObject{{"guid", number},
                            {"name", "Player " + QString::number(scrambled)},
                            {"position", "C"},
                            {"game", "ASH @ EMB"},
                            {"FPPG", scrambled % 400 / 10.0},
                            {"OPRK", scrambled % 24 + 1},
                            {"salary", 3500 + scrambled * 7}};
    }
    return list;
}

const Measurement playerSort({"players.sort.ms"}, []() -> std::vector<double> {
    AppDriver user;
    user.signUp();
    user.tap("FantasyBtn");
    user.tap("ContestLobbyBtn");
    user.peer().script("fantasy/players", Script::reply({{"players", players(1000)}}));
    user.tap("Row0.EnterBTN");
    user.drawFrame();

    const QStringList buttons{"SortNameButton", "SortFPPGButton", "SortOPRKButton", "SortSalaryButton"};
    int taps = 0;
    return {medianOf(21, [&] {
        // Successive taps go to different buttons. Finding the point and advancing a second stay
        // outside the timing.
        const QPointF point = user.pointOn(buttons[taps++ % buttons.size()]);
        user.advance(1s);
        return millisecondsOf([&] {
            user.tapAt(point);
            user.drawFrame();
        });
    })};
});

} // namespace
} // namespace bench
