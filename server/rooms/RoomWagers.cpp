/*
 * Shows a room's owner the wagers made in his room and lets him delete one with a refund. Each
 * handler gets the room from ownRoom, directly or through positions, and works only on wagers of
 * that room. agentPosition and agentGame both start from positions, which reads the period from
 * the request and pairs a straight wager with its pick. The first totals the risk by side and
 * market, and the second lists the wagers behind one game, market and side.
 */
#include "server/core/Calendar.h"
#include "server/core/Registry.h"
#include "server/rooms/Members.h"
#include "server/rooms/Rooms.h"
#include "server/sports/Picks.h"
#include "server/wagers/Book.h"

namespace server {
namespace {

QJsonObject openWagers(Call& call)
{
    // Ids grow with each new wager, so this order puts the newest first.
    const auto wagers =
        call.db.all(toWager, "SELECT * FROM wagers WHERE room_id = ? AND status = ? ORDER BY id DESC",
                    {ownRoom(call).id, WagerStatus::Open});
    return {{"pending", toJsonArray(wagers, [&](const Wager& wager) {
                 QJsonObject entry{{"id", idText(wager.id)},
                                   {"placed", displayTime(wager.placedAt)},
                                   {"type", wager.type},
                                   {"risk", wager.risk.chips()},
                                   {"to_win", wager.toWin.chips()},
                                   {"title", wager.title},
                                   {"description", descriptionHtml(wager)},
                                   {"player", call.person(getUser(call, wager.account.user))}};
                 // Only a straight wager gets a `line`, because the first pick speaks for the
                 // whole wager only there.
                 if (wager.type == straightType)
                     entry["line"] = marketCode(picksOf(call, wager.id).at(0).market);
                 return entry;
             })}};
}

QJsonObject deleteWager(Call& call)
{
    const Room room = ownRoom(call);
    std::optional<Wager> wager = findWager(call, call.form.id("id"));
    // The wager was looked up by id alone, so this comparison is what keeps an owner to his own
    // room. An unknown id and another room's wager get the same answer.
    require(wager && wager->account.room == room.id, "There is no such wager in your room", Code::NotFound);
    refundWager(call, *wager);
    // The player is told after the refund, and the amount named is the wager's risk.
    tell(call, wager->account.user, RoomNews::WagerDeleted, {.room = room.id},
         QString("Your wager #%1 in %2 was deleted and %3 returned.\nWould you like to see your open wagers?")
             .arg(idText(wager->id), room.name, wager->risk.text()));
    return {};
}

// A straight wager together with its one pick.
struct Position {
    Wager wager;
    Pick pick;
};

// The room's straight wagers that were placed today (`d` 0), yesterday (1) or this week (7). A ticket's risk
// belongs to no one game.
std::vector<Position> positions(Call& call)
{
    const Room room = ownRoom(call);
    const qint64 days = call.form.integer("d", 0, 7);
    // The start is included and the end is not. For 1 the window runs from the start of yesterday
    // to the start of today; for 7 it runs from the start of the week to the end of today.
    const Instant from = days == 7 ? weekStart(call.now) : dayStart(call.now, -int(days));
    const Instant until = dayStart(call.now, days == 7 ? 1 : 1 - int(days));
    // Only drafts and refunded wagers are left out, so a wager still counts once it is no longer
    // open. The type in the query is what makes it right to take the first pick in the callback.
    return call.db.all(
        [&](const Row& row) {
            return Position{toWager(row), picksOf(call, row.id()).at(0)};
        },
        "SELECT * FROM wagers WHERE room_id = ? AND type = ? AND status NOT IN (?, ?) AND placed_at >= ? AND "
        "placed_at < ? ORDER BY id",
        {room.id, straightType, WagerStatus::Draft, WagerStatus::Refunded, from, until});
}

QString sportGroup(const League& league)
{
    // School leagues are grouped by level, whatever the sport. Other leagues go under the name of
    // their sport's family.
    if (league.isSchool())
        return league.level == Level::HighSchool ? "High School" : "Amateur Leagues";
    return sportName(familyOf(league.sport));
}

QJsonObject agentPosition(Call& call)
{
    struct Action {
        Game game;
        std::map<Side, std::map<Market, Money>> risked;
    };
    std::map<std::tuple<QString, Id, Instant>, Action> games;
    for (const auto& [wager, pick] : positions(call)) {
        const Game& game = pick.game;
        Action& action =
            games.try_emplace({sportGroup(*game.league), game.league->id, game.start}, Action{game})
                .first->second;
        action.risked[pick.side][pick.market] += wager.risk;
    }

    return {{"wagers", toJsonArray(games, [](const auto& entry) {
                 const auto& [game, risked] = entry.second;
                 QJsonObject bets;
                 // Only sides and markets with at least one wager have an entry, so a reader has
                 // to treat an absent one as nothing risked.
                 for (const auto& [side, markets] : risked) {
                     QJsonObject amounts;
                     for (const auto& [market, risk] : markets)
                         amounts[marketCode(market)] = risk.chips();
                     bets[sideCode(side)] = amounts;
                 }
                 return QJsonObject{{"sport", sportGroup(*game.league)},
                                    {"league", game.league->name},
                                    {"start", displayTime(game.start)},
                                    {"home_team", game.home.name},
                                    {"away_team", game.away.name},
                                    {"event_id", idText(game.id)},
                                    {"bets", bets}};
             })}};
}

QJsonObject agentGame(Call& call)
{
    // This reads `d` from the same request, so it has to be sent along with the game for the
    // wagers to match those in agentPosition.
    std::vector<Position> behind = positions(call);
    const std::optional<Game> game = findGame(call.form.id("event_id"));
    require(game.has_value(), "There is no such game", Code::NotFound);
    // `line` and `side` are compared as the codes that agentPosition uses for its keys. A code
    // that fits no wager gives empty lists, not a refusal.
    std::erase_if(behind, [&](const Position& position) {
        const Pick& pick = position.pick;
        return pick.game.id != game->id || marketCode(pick.market) != call.form.raw("line") ||
               sideCode(pick.side) != call.form.raw("side");
    });

    std::map<QString, Money> totals;
    QJsonArray wagers;
    for (const auto& [wager, pick] : behind) {
        // Wagers whose picks read the same are added up: risks of 50 and 25 behind one text make
        // one summary row of 75, while a pick with another text gets its own row.
        totals[pick.text()] += wager.risk;
        wagers.append(QJsonObject{{"id", idText(wager.id)},
                                  {"player", getUser(call, wager.account.user).name},
                                  {"risk", wager.risk.text()},
                                  {"to_win", wager.toWin.text()},
                                  {"description", pick.text()}});
    }
    const QJsonArray summary = toJsonArray(totals, [](const auto& total) {
        return QJsonObject{{"odds", total.first}, {"total", total.second.text()}};
    });
    return {{"title", game->title()}, {"summary", summary}, {"wagers", wagers}};
}

} // namespace

void addRoomWagers(Registry& registry)
{
    registry.get("wager/pitboss_list", openWagers);
    registry.post("wager/pitboss_delete", deleteWager);
    registry.get("pitboss/agent", agentPosition);
    registry.get("pitboss/game", agentGame);
}

} // namespace server
