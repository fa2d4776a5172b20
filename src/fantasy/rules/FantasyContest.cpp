/*
 * Reads contests from the server's JSON and holds the rules on their start, their fee and their
 * place in the league table. Times are compared in milliseconds against a `now` that the caller
 * passes in, so one reading of the clock can serve a whole list. LobbyFilters applies the lobby's
 * choices to a single contest.
 */
#include "fantasy/rules/FantasyContest.h"

#include <cmath>

namespace fantasy {
namespace {

qint64 countOf(const Json& value)
{
    // Negative counts become 0, so -3 entries read as 0.
    return std::max<qint64>(value.integer(), 0);
}

} // namespace

// The provider, HSState and HSLeague are not read from the source and keep their defaults unless
// the caller sets them.
FantasyContest::FantasyContest(const Json& source)
    : id(source["id"].text())
    , entryId(source["entry_id"].text())
    , name(source["name"].text())
    , type(source["type"].text())
    , userId(source["user_id"].text())
    , sport(source["sport"].text())
    , league(source["league"].text())
    , fee(source["fee"].number())
    , size(countOf(source["size"]))
    , entries(countOf(source["entries"]))
    , winners(countOf(source["winners"]))
    , dates(source["dates"].text())
    , status(source["status"].text())
    // A contest that does not say when it starts counts as started, rather than as never starting.
    , uDate(source["uDate"].numberOr(0))
    , startTime(source["startTime"].text())
    , endTime(source["endTime"].text())
    , isPublic(source["public"].number() == 1)
    , isMultiple(source["multiple"].number() == 1)
    , rank(countOf(source["rank"]))
    , points(source["points"].number())
    , win(source["win"].number())
{
}

std::vector<FantasyContest> FantasyContest::getVector(const Json& list)
{
    std::vector<FantasyContest> contests;
    for (const Json& element : list.list())
        contests.emplace_back(element);
    return contests;
}

bool FantasyContest::noteStart(const QDateTime& now)
{
    // Only a pending contest moves on, so a cancelled or finished one keeps its status, and a
    // second call for the same start returns false.
    if (status != PENDING || !hasStarted(now))
        return false;
    status = STARTED;
    return true;
}

double FantasyContest::feeCharged(const Json& reply) const
{
    // As a text, so that null and flags do not pass for numbers.
    const QString named = reply["fee"].text().trimmed();
    if (!named.isEmpty() && std::isfinite(toNumber(named)))
        return toNumber(named);
    // Reached when the reply names no usable fee: a contest with a fee of 10 then gives 10. A fee
    // that was never set is not a number and gives 0, so the result is always finite.
    return std::isfinite(fee) ? fee : 0;
}

std::optional<int> FantasyContest::leagueIndex() const
{
    // Takes the first match. For the high-school provider, the contest's `sport` is compared with
    // the table's `league` column, not with its `sport`.
    const auto found = std::ranges::find_if(fantasySportsAndLeagues, [this](const LeagueEntry& entry) {
        if (provider == Provider::HighSchool)
            return sport == entry.league;
        // A high-school contest that was made here has the name of its league in `league`.
        return sport == entry.sport &&
               (HSLeague.isEmpty() ? league == entry.league : entry.kind == LeagueEntry::HighSchool);
    });
    if (found == fantasySportsAndLeagues.end())
        return std::nullopt;
    return int(found - fantasySportsAndLeagues.begin());
}

bool LobbyFilters::passes(const FantasyContest& contest) const
{
    // The three filters must all agree, and a league counts as matched when both its sport and its
    // league do. With just isPublic set to true, a private contest fails whatever its league or
    // type.
    return (!league || (contest.sport == league->sport && contest.league == league->league)) &&
           (!type || contest.type == *type) && (!isPublic || contest.isPublic == *isPublic);
}

} // namespace fantasy
