/*
 * Answers the requests that show contests, games, players and a user's entries. Contests are
 * turned into JSON by contestJson, and entryJson adds the place of one entry from the standings.
 * The "dates" text that contestJson sends comes back in the request for players, where
 * slateOfPlayers rebuilds the same slate from it. The lobby is the exception to mere reading, as
 * it first lets the house add contests.
 */
#include "server/fantasy/Listing.h"

#include "server/core/Calendar.h"
#include "server/fantasy/House.h"
#include "server/fantasy/Settling.h"

#include <QLocale>

namespace server::fantasy {
namespace {

// With this provider, the league field holds the id of a school league instead of a code.
constexpr int schoolProvider = 2;

// Points are kept as whole tenths and divided only for output: 123 becomes 12.3.
double fromTenths(int tenths)
{
    return tenths / 10.0;
}

qint64 secondsOf(Instant instant)
{
    return instant.time_since_epoch().count();
}

/// Without the zone, which the app's headings name.
QString dateAndTime(Instant instant)
{
    return QLocale::c().toString(toEastern(instant), "MMM d, h:mm AP");
}

/// 0 for somebody who is not signed in.
Id visitor(Call& call)
{
    return call.form.has("authToken") ? call.user().id : 0;
}

QJsonObject contestJson(const Contest& contest, qsizetype entries)
{
    // Indexed by the value of Status, so the order must follow that enum.
    static constexpr std::array statuses{"PENDING", "STARTED", "FINISHED", "CANCELLED"};
    const Circuit circuit = contest.slate.circuit();
    return {{"id", idText(contest.id)},
            {"name", contest.name},
            {"type", contest.headToHead ? "head" : "contest"},
            {"user_id", contest.creator ? QJsonValue(idText(contest.creator)) : QJsonValue()},
            {"sport", circuit.sport},
            {"league", circuit.code},
            {"fee", contest.fee.chips()},
            {"size", contest.size},
            {"entries", entries},
            {"winners", contest.winners},
            // The app asks for the players with this text, and a day has many slates.
            {"dates", contest.day.toString(Qt::ISODate) + '/' + idText(contest.slate.id())},
            {"status", statuses.at(size_t(contest.status))},
            {"uDate", secondsOf(contest.slate.start())},
            {"startTime", dateAndTime(contest.slate.start())},
            {"endTime", dateAndTime(contest.slate.end())},
            {"public", int(contest.isPublic)},
            {"multiple", int(contest.multiple)}};
}

// The entry must be in the ranking, as the result of the search is used unchecked. Until the
// contest is finished the rank is provisional, so the win stays 0; it also stays 0 after a
// cancellation.
QJsonObject entryJson(const Contest& contest, const std::vector<Entrant>& ranking, Id entry)
{
    const Entrant& entrant = *std::ranges::find(ranking, entry, &Entrant::id);
    QJsonObject json = contestJson(contest, std::ssize(ranking));
    json["entry_id"] = idText(entry);
    json["rank"] = entrant.rank;
    json["points"] = fromTenths(entrant.points);
    json["win"] = contest.status == Status::Finished ? contest.prize(entrant.rank).chips() : 0;
    return json;
}

/// The contests that the visitor can still enter.
QJsonObject lobby(Call& call)
{
    // Must run before the query, or the new contests would be missing from this answer.
    replenishHouseContests(call);
    const Id user = visitor(call);
    QJsonArray contests;
    // Sorting by public puts contests by invitation (0) before public ones (1), each group with
    // the earliest start first.
    for (const Contest& contest :
         call.db.all(toContest, "SELECT * FROM contests WHERE status = ? ORDER BY public, starts_at, id",
                     {Status::Pending})) {
        const std::vector<Entrant> entrants = entrantsOf(call, contest.id);
        const bool entered = std::ranges::count(entrants, user, &Entrant::user) > 0;
        if (std::ssize(entrants) < contest.size && (contest.multiple || !entered) &&
            admits(call, contest, user))
            contests += contestJson(contest, std::ssize(entrants));
    }
    return {{"contests", contests}};
}

Slate slateOfDay(const Call& call)
{
    // A missing provider compares unequal, so the league is then read as a code.
    const std::optional<Circuit> circuit = call.form.optionalInteger("provider") == schoolProvider
                                               ? circuitOf(findLeague(call.form.id("league")))
                                               : circuitNamed(call.form.text("league"));
    require(circuit.has_value(), "There are no contests in this league", Code::NotFound);
    return Slate::ofDay(*circuit->league, dayField(call.form, "dates"), call.now);
}

QJsonObject gameList(Call& call)
{
    const Slate slate = slateOfDay(call);
    return {{"games", toJsonArray(slate.games(), [](const Game& game) {
                 return QJsonObject{{"homeTeam", game.home.name},
                                    {"awayTeam", game.away.name},
                                    {"estTime", QLocale::c().toString(toEastern(game.start), "h:mm AP")},
                                    {"uDate", secondsOf(game.start)},
                                    {"startTime", dateAndTime(game.start)}};
             })}};
}

Slate slateOfPlayers(Call& call)
{
    // "2024-09-08/1234" yields "1234", the first game of the slate. A bare "2024-09-08" yields an
    // empty text and goes on to the search below.
    if (const QString firstGame = call.form.text("dates").section('/', 1); !firstGame.isEmpty()) {
        const std::optional<Game> game = findGame(firstGame.toLongLong());
        // The second condition refuses games of leagues in which no contests are held.
        require(game && circuitOf(game->league), "There is no such contest", Code::NotFound);
        return Slate(*game);
    }

    // A bare day comes from somebody who has just made a contest, and names its league as he did then.
    const QString league = call.form.text("league");
    // The newest contest comes first, so of several on one day the last one made wins. Here the
    // league is compared by its full name, not its code. For somebody not signed in the creator is
    // 0, which matches no house contest, since those have null.
    for (const Contest& contest :
         call.db.all(toContest, "SELECT * FROM contests WHERE creator_id = ? AND day = ? ORDER BY id DESC",
                     {visitor(call), dayField(call.form, "dates").toString(Qt::ISODate)})) {
        if (contest.slate.circuit().league->name == league)
            return contest.slate;
    }
    // Without such a contest, the same fields are read as in the request for games, with the
    // league as a code or a school id.
    return slateOfDay(call);
}

// The guid sent here is what requestedLineup expects back for each slot. The list arrives with the
// dearest player first, as Slate::athletes sorts it.
QJsonObject playerList(Call& call)
{
    return {{"players", toJsonArray(slateOfPlayers(call).athletes(), [](const Athlete& athlete) {
                 return QJsonObject{{"guid", idText(athlete.id)},
                                    {"name", athlete.name},
                                    {"position", athlete.position},
                                    {"game", athlete.fixture},
                                    {"FPPG", fromTenths(athlete.average)},
                                    {"OPRK", athlete.opponentRank},
                                    {"salary", athlete.salary}};
             })}};
}

/// What is still open first, then the latest.
QJsonObject ownEntries(Call& call, bool finishedOnly)
{
    // Gives one row per entry, so a contest entered twice appears twice. The entry's id needs its
    // own name, because contests.* already brings an id, which toContest reads. "NOT ?" switches
    // the filter off when finishedOnly is false; when it is true, cancelled contests are left out
    // too. The first sort key is 0 for pending and started contests and 1 for finished and
    // cancelled ones.
    const std::vector<Row> rows =
        call.db.all("SELECT contests.*, entry.id AS entry_id FROM contest_entries entry "
                    "JOIN contests ON contests.id = contest_id WHERE user_id = ? AND (NOT ? OR status = ?) "
                    "ORDER BY status >= ?, starts_at DESC, entry.id DESC",
                    {call.user().id, finishedOnly, Status::Finished, Status::Finished});
    return {{"contests", toJsonArray(rows, [&](const Row& row) {
                 const Contest contest = toContest(row);
                 return entryJson(contest, standings(call, contest), row.id("entry_id"));
             })}};
}

// Shows the lineup of the user's own entry only; the other entrants appear with name and points.
QJsonObject entryDetails(Call& call)
{
    const Entrant own = getOwnEntry(call, call.form.id("id"), call.user().id);
    const Contest contest = getContest(call, own.contest);
    const std::vector<Entrant> ranking = standings(call, contest);
    const std::vector<Athlete> athletes = contest.slate.athletes();

    QJsonArray team;
    for (const Id id : own.lineup) {
        // The id is found because requestedLineup accepted it from this same slate, which yields
        // the same athletes each time.
        const Athlete& athlete = *findAthlete(athletes, id);
        // The games of a cancelled contest go on without it, so their points must not show.
        const int points = contest.status == Status::Cancelled ? 0 : athlete.pointsAt(call.now);
        // The size before the addition is the slot number: 0 for the first player, 1 for the
        // second.
        team += QJsonObject{{"pindex", team.size()},       {"guid", idText(id)},
                            {"name", athlete.name},        {"position", athlete.position},
                            {"salary", athlete.salary},    {"fppg", fromTenths(athlete.average)},
                            {"points", fromTenths(points)}};
    }
    return {{"contest", entryJson(contest, ranking, own.id)},
            {"team", team},
            {"players", toJsonArray(ranking, [](const Entrant& entrant) {
                 return QJsonObject{{"id", idText(entrant.id)},
                                    {"name", entrant.name},
                                    {"points", fromTenths(entrant.points)}};
             })}};
}

} // namespace

// Also used when a contest is created. Text that is no real day, such as 2024-2-30, is rejected
// along with years before 2000.
QDate dayField(const Form& form, const char* name)
{
    const QDate day = QDate::fromString(form.text(name), "yyyy-M-d");
    if (!day.isValid() || day.year() < 2000)
        Form::reject(name);
    return day;
}

void addListing(Registry& registry)
{
    // These three work without a signed-in user. The handlers registered without Access::Anyone
    // call call.user() unconditionally.
    registry.get("fantasy/lobby", lobby, Access::Anyone);
    registry.get("fantasy/games", gameList, Access::Anyone);
    registry.get("fantasy/players", playerList, Access::Anyone);
    registry.get("fantasy/my", [](Call& call) { return ownEntries(call, false); });
    registry.get("fantasy/history", [](Call& call) { return ownEntries(call, true); });
    registry.get("fantasy/entry", entryDetails);
}

} // namespace server::fantasy
