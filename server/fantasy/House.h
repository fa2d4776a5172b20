#pragma once

#include "server/fantasy/Contests.h"

namespace server::fantasy {

/// Makes sure that the house has contests on offer for the next half hour.
void replenishHouseContests(Context& context);

/// House users enter until the contest has `entries` entries, or none of them is left who may. In a contest
/// of the house's own they come as often as it takes; in a player's, each comes once.
void seatHouseUsers(Context& context, const Contest& contest, int entries);

/// The lineup of a house user's entry: always the same one, and under the cap.
Lineup houseLineup(Id entry, const QStringList& positions, const std::vector<Athlete>& athletes);

} // namespace server::fantasy
