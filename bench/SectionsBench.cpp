/*
 * Measures the slowest first opening of a section in a fresh app, and how much the heap grows over
 * many visits to sections and casino games. Both use open and goHome to move between the main
 * screen and a section.
 */
#include "bench/Bench.h"
#include "shell/sections/Navigation.h"
#include "support/app/AppDriver.h"

#include <malloc.h>

namespace bench {
namespace {

const QStringList SECTIONS{"SportsBtn",  "TournamentsBtn", "BetAFriendBtn",
                           "FantasyBtn", "PitbossBtn",     "CasinoBtn"};
const QStringList GAMES{"blackjack", "roulette", "videopoker", "baccarat", "frescatos", "classic"};

double heapMebibytes()
{
    const struct mallinfo2 heap = mallinfo2();
    // uordblks counts the bytes in use in malloc's heap and hblkhd those in blocks mapped on their
    // own; without the second, large allocations would be missed.
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void goHome(AppDriver& app)
{
    app.main().enableMainScreen(true);
    app.advance(1s);
    app.drawFrame();
}

double open(AppDriver& app, const QString& button)
{
    const QPointF point = app.pointOn(button);
    app.press(point);
    app.drawFrame();
    // The press and its frame are over by now; the timing starts at the release.
    return millisecondsOf([&] {
        app.release(point);
        app.drawFrame();
    });
}

// The first opening of each, in an app that has just started.
const Measurement opening({"section.open.ms"}, []() -> std::vector<double> {
    return {medianOf(5, [] {
        AppDriver app;
        app.signInSocial();
        double slowest = 0;
        for (const QString& section : SECTIONS) {
            goHome(app);
            slowest = std::max(slowest, open(app, section));
        }
        return slowest;
    })};
});

const Measurement leak({"leak.mib"}, []() -> std::vector<double> {
    AppDriver app;
    app.signInSocial();
    const auto visitAll = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            for (const QString& section : SECTIONS) {
                open(app, section);
                goHome(app);
            }
            for (const QString& game : GAMES) {
                app.main().navigation().openCasino()->runGameByName(game);
                app.settle();
                app.drawFrame();
                goHome(app);
            }
            app.peer().forget();
        }
        return heapMebibytes();
    };
    // The first 20 rounds absorb one-time allocations, so the figure is only what the next 200
    // add. It is negative if less is in use at the end.
    const double warm = visitAll(20);
    return {visitAll(200) - warm};
});

} // namespace
} // namespace bench
