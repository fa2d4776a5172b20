/*
 * Turns sport ids into names and back through one table whose positions are the ids, and builds
 * league selections step by step: a factory sets the sport and league, then fromTeam() or
 * fromState() narrows that same object and returns it for chaining.
 */
#include "sports/lines/rules/Selections.h"

namespace sports {
namespace {

// By id.
const QStringList SPORT_NAMES{"Unknown",          "Football",    "Basketball",   "Boys Basketball",
                              "Girls Basketball", "Baseball",    "Softball",     "Hockey",
                              "Soccer",           "Boys Soccer", "Girls Soccer", "Other"};

} // namespace

QString getSportNameFromID(const QString& id)
{
    const int index = id.toInt();
    // Turning the number back into text catches ids that toInt() reads loosely: "abc" gives 0 and
    // "05" gives 5, so both come back unchanged. "10001" passes this check but lies past the
    // table, and value() falls back to the id.
    return QString::number(index) == id ? SPORT_NAMES.value(index, id) : id;
}

QString getSportByName(const QString& name)
{
    const auto bare = [](const QString& text) { return text.toLower().remove(' '); };
    for (int id = 0; id < SPORT_NAMES.size(); ++id) {
        if (bare(SPORT_NAMES[id]) == bare(name))
            return QString::number(id);
    }
    return {};
}

LeagueSelection LeagueSelection::simple(const QString& sportId, const QString& leagueId)
{
    return detailed(sportId, leagueId, {});
}

LeagueSelection LeagueSelection::detailed(const QString& sportId, const QString& leagueId,
                                          const QString& name)
{
    return {.SportID = sportId, .LeagueID = leagueId, .League = name};
}

LeagueSelection& LeagueSelection::fromTeam(const QString& id, const QString& name)
{
    TeamID = id;
    Team = name;
    return *this;
}

LeagueSelection& LeagueSelection::fromState(const QString& id, const QString& name)
{
    StateID = id;
    State = name;
    return *this;
}

QString SportSelection::toString() const
{
    return QString("[SportSelection SportID=%1 High=%2]").arg(SportID, High ? "true" : "false");
}

} // namespace sports
