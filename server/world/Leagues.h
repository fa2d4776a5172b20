#pragma once

#include "server/core/Types.h"
#include "server/world/Sport.h"

namespace server {

enum class Level { Professional, International, HighSchool, Amateur };

struct League {
    Id id; ///< Unique across the sports, and below `leagueIdLimit`.
    Sport sport;
    Level level;
    QString name;
    int teamCount;   ///< Even, and half of it divides an hour.
    double pace = 1; ///< Its scoring against that of the top professional league.
    Id state = 0;    ///< For school leagues.

    bool isSchool() const { return level == Level::HighSchool || level == Level::Amateur; }
};

inline constexpr Id leagueIdLimit = 10'000;

struct State {
    Id id;
    QString name;
};

struct Team {
    Id id;
    QString name;
    double strength; ///< From -1 to 1.
};

/// In display order. Stored wagers depend on a league's id, size and pace: add leagues, change none.
const std::vector<League>& leagues();
std::vector<const League*> leaguesOf(Sport sport, Level level);
/// Null if there is none.
const League* findLeague(Id id);

const std::vector<State>& states();

/// `index` is from 0 to `league.teamCount` - 1.
Team teamOf(const League& league, int index);
std::vector<Team> teamsOf(const League& league);

} // namespace server
