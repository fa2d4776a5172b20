#include "Utils/RowList.h"
#include "bench/Bench.h"
#include "support/app/AppDriver.h"

namespace bench {
namespace {

/// The server's own lines of the NFL, with one of its games that have not begun repeated under new ids.
QByteArray linesReply(AppDriver& user, int count)
{
    QJsonObject reply = user.ask("GET", "provider2/games", {{"league", "101"}}).value().toObject();
    QJsonObject game = reply["games"].toArray().last().toObject();
    QJsonArray games;
    for (int id = 1; id <= count; ++id) {
        game["id"] = QString::number(id);
        games.append(game);
    }
    reply["games"] = games;
    return Json(reply).stringify().toUtf8();
}

/// From the league list to the drawn lines. Returns the time that passed after the reply was let go.
double openLines(AppDriver& user, int count)
{
    user.peer().script("provider2/games", {Script::Hold, false, {linesReply(user, count)}});
    user.tap("SubmitBtn");
    user.drawFrame();
    return millisecondsOf([&] {
        user.releaseReplies();
        user.drawFrame();
    });
}

const Measurement lines({"lines.open.ms", "lines.scroll.ratio"}, []() -> std::vector<double> {
    AppDriver user;
    for (const char* button : {"SportsBtn", "StraightWagerBtn", "SportsFBallBtn", "SubmitBtn", "League101"})
        user.tap(button);

    const double openTime = medianOf(7, [&] {
        const double time = openLines(user, 1000);
        user.back();
        return time;
    });
    const auto frameTime = [&](int count) {
        openLines(user, count);
        const double time = scrollFrameTime(user, user.root().child<RowList>("PlaceBets.BetData"));
        user.back();
        return time;
    };
    return {openTime, frameTime(1000) / frameTime(20)};
});

} // namespace
} // namespace bench
