/*
 * Answers the app's questions about what can be wagered on, as JSON with ids written as text. Most
 * handlers turn the world's leagues, states, teams and teaser types into arrays through one small
 * function per item. `gameList` is the one that depends on the clock and on a room: it walks the
 * requested leagues, takes the games near the present and keeps those for which `openLines` finds
 * a line.
 */
#include "server/sports/Board.h"

#include "server/core/Calendar.h"
#include "server/core/Registry.h"
#include "server/rooms/Members.h"
#include "server/rooms/Overrides.h"
#include "server/sports/Lines.h"
#include "server/sports/Pricing.h"
#include "server/wagers/Funding.h"

namespace server {
namespace {

struct Tournament {
    const char* name; ///< The app finds the tournament's button by it.
    Id league;
};

// Each id has to be a known league, because `tournamentJson` uses the league it finds without
// testing for null.
constexpr std::array<Tournament, 6> tournaments{
    {{"NFL", 101}, {"NCAAF", 102}, {"NBA", 201}, {"NCAAB", 202}, {"MLB", 501}, {"NHL", 701}}};

QString sportId(Sport sport)
{
    return idText(Id(sport));
}

QJsonObject leagueJson(const League* league)
{
    QJsonObject json{{"id", idText(league->id)},
                     {"value", idText(league->id)},
                     {"label", league->name},
                     {"labelI18N", league->name}};
    if (league->isSchool())
        json["state"] = idText(league->state);
    return json;
}

QJsonObject tournamentJson(const Tournament& tournament)
{
    const League* league = findLeague(tournament.league);
    // The selection is the sport's id and the league's id joined by a comma, so it ends in ",201"
    // for the NBA.
    return {{"name", tournament.name},
            {"nameI18N", league->name},
            {"active", true},
            {"selection", sportId(league->sport) + ',' + idText(league->id)}};
}

QJsonObject configuration(Call&)
{
    using enum Sport;
    QJsonObject sports;
    for (const Sport sport : {Football, Basketball, Baseball, Hockey, Soccer, Other}) {
        // Only the professional leagues are listed here. International ones show up as a flag, and
        // their list is fetched through `requestedLeagues`.
        sports[sportId(sport)] =
            QJsonObject{{"label", sportName(sport)},
                        {"labelI18N", sportName(sport)},
                        {"active", true},
                        {"international", !leaguesOf(sport, Level::International).empty()},
                        {"leagues", toJsonArray(leaguesOf(sport, Level::Professional), leagueJson)}};
    }
    QJsonObject names;
    // Unlike the lists above, this map covers the leagues of all sports at once, keyed by id, with
    // the school leagues left out.
    for (const League& league : leagues()) {
        if (!league.isSchool())
            names[idText(league.id)] = league.name;
    }
    return {{"config", sports}, {"divs", names}, {"tournaments", toJsonArray(tournaments, tournamentJson)}};
}

// Which fields are present decides the kind of list, and the order of the tests matters: `type`
// wins over `filtered`, and a request with neither is taken for the fantasy section.
std::vector<const League*> requestedLeagues(const Form& form)
{
    const auto sport = Sport(form.integer("sport", int(Sport::Football), int(Sport::Other)));
    // Any value other than "amateur" means high school.
    if (form.has("type"))
        return leaguesOf(sport, form.raw("type") == "amateur" ? Level::Amateur : Level::HighSchool);
    if (form.flag("filtered"))
        return leaguesOf(sport, form.flag("xfiltered") ? Level::International : Level::Professional);

    // The fantasy section asks with neither field, and numbers the high-school sports in its own way.
    constexpr std::array fantasySports{Sport::Football, Sport::BoysBasketball, Sport::Baseball};
    // The request counts from 1 and the array from 0, so sport 2 gives BoysBasketball. The upper
    // bound is the array's size, which keeps the index within it.
    return leaguesOf(fantasySports.at(form.integer("sport", 1, fantasySports.size()) - 1), Level::HighSchool);
}

QJsonObject leagueList(Call& call)
{
    return {{"leagues", toJsonArray(requestedLeagues(call.form), leagueJson)}};
}

QJsonObject stateList(Call&)
{
    return {{"states", toJsonArray(states(), [](const State& state) {
                 return QJsonObject{{"value", idText(state.id)}, {"label", state.name}};
             })}};
}

QJsonObject teamList(Call& call)
{
    const League* league = findLeague(call.form.id("league"));
    // This has to come before `teamsOf`, which is given the dereferenced league.
    require(league, "There is no such league", Code::NotFound);
    std::vector<Team> teams = teamsOf(*league);
    std::ranges::sort(teams, {}, &Team::name);
    return {{"teams", toJsonArray(teams, [](const Team& team) {
                 return QJsonObject{{"id", idText(team.id)}, {"name", team.name}};
             })}};
}

QJsonObject teaserJson(const TeaserType& type)
{
    // %+d writes the sign of a positive price too. Two picks, 6 points and a price of -110 read "2
    // teams, 6 points, pays -110".
    const QString description = QString::asprintf("%d teams, %d points, pays %+d%s", type.picks, type.points,
                                                  type.price, type.spreadsOnly ? ", no totals" : "");
    return {{"sport", sportId(type.sport)}, {"label", type.code},          {"description", description},
            {"bets", type.picks},           {"teaserPoints", type.points}, {"teaserPrice", type.price},
            {"noTotal", type.spreadsOnly}};
}

QJsonObject teaserList(Call&)
{
    return {{"teasers", toJsonArray(teaserTypes, teaserJson)}};
}

// All keys are present even where a market is not on offer; its price is then 0, as `drawMoney` is
// in a sport with overtime.
QJsonObject lineJson(const Line& line)
{
    return {{"homeSpread", line.homeSpread.points},
            {"homePrice", line.homeSpread.price},
            {"awaySpread", line.awaySpread.points},
            {"awayPrice", line.awaySpread.price},
            {"totalPoints", line.total},
            {"overPrice", line.overPrice},
            {"underPrice", line.underPrice},
            {"homeMoney", line.homeMoney},
            {"awayMoney", line.awayMoney},
            {"drawMoney", line.drawMoney}};
}

QJsonObject gameJson(const Game& game, const QJsonObject& lines, Instant now)
{
    // The start goes out as UTC text, as display text and as seconds since the epoch. The
    // `seconds` field is the time left until then, and turns negative once the game has begun.
    const QDateTime start = toUtc(game.start);
    return {{"id", idText(game.id)},
            {"sId", sportId(game.league->sport)},
            {"lId", idText(game.league->id)},
            {"lValue", idText(game.league->id)},
            {"homeTeam", game.home.name},
            {"awayTeam", game.away.name},
            {"homeTeamId", idText(game.home.id)},
            {"awayTeamId", idText(game.away.id)},
            // The app cuts two characters off the end.
            {"date", QLocale::c().toString(start, "yyyy-MM-ddTHH:mm:ss.0")},
            {"dateTime", displayTime(game.start)},
            {"uDate", start.toSecsSinceEpoch()},
            {"seconds", qint64((game.start - now).count())},
            {"lines", lines}};
}

// Periods without an open line are left out, so an empty object tells `gameList` that nothing in
// this game can be wagered on.
QJsonObject openLines(Call& call, const Game& game, Id room)
{
    QJsonObject lines;
    for (const Period& period : game.format().periods) {
        if (const std::optional<Line> line = openLine(call, game, period, room))
            lines[period.code] = lineJson(*line);
    }
    return lines;
}

// A game that is under way stays on the board for as long as one of its periods has not begun.
QJsonObject gameList(Call& call)
{
    const bool forOwner = call.form.flag("entry");
    // An owner editing his lines sees his own room's prices; anyone else sees those of the room he
    // plays in, if any.
    const Id room = forOwner ? ownRoom(call).id : roomOf(call);
    // `room_id` is read only in the owner's case, so ordinary requests need not send it.
    require(!forOwner || room == call.form.id("room_id"), "This is not your room", Code::Forbidden);
    const std::optional<Id> team = call.form.optionalInteger("team");
    QJsonArray games;
    QStringList periods;
    for (const Id id : call.form.ids("league")) {
        const League* league = findLeague(id);
        // An unknown league is skipped, and the rest of the request is still answered.
        if (!league)
            continue;
        // The codes are collected whether or not the league has games on the board.
        for (const Period& period : formatOf(league->sport).periods)
            periods.append(period.code);
        // The window reaches back by the length of a game to catch those under way. `openLine`
        // then decides for each period whether it can still be wagered on.
        for (const Game& game : gamesBetween(*league, call.now - gameLength, call.now + boardHorizon)) {
            if (team && team != game.home.id && team != game.away.id)
                continue;
            if (const QJsonObject lines = openLines(call, game, room); !lines.isEmpty())
                games.append(gameJson(game, lines, call.now));
        }
    }
    // Two leagues of one sport add the same codes. The first occurrence of each stays, which
    // preserves the order of the periods.
    periods.removeDuplicates();
    QJsonObject reply{{"games", games}, {"periods", QJsonArray::fromStringList(periods)}};
    if (forOwner)
        reply["entries"] = overrideEntries(call, room);
    return reply;
}

} // namespace

void addBoard(Registry& registry)
{
    registry.get("provider2/pro", configuration, Access::Anyone);
    registry.get("provider2/leagues", leagueList, Access::Anyone);
    registry.get("provider2/states", stateList, Access::Anyone);
    registry.get("provider2/teams", teamList, Access::Anyone);
    registry.get("provider2/teasers", teaserList, Access::Anyone);
    registry.get("provider2/games", gameList, Access::Anyone);
}

} // namespace server
