#pragma once

#include "server/fantasy/Contests.h"

namespace server::fantasy {

/// The entrants with their points and ranks as of now, the best first. Of two with equal points, the one who
/// entered first is ahead.
std::vector<Entrant> standings(Context& context, const Contest& contest);

/// Starts or cancels the contests whose time has come, and pays out those that have ended.
void settleDueContests(Context& context);

} // namespace server::fantasy
