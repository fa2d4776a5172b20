#pragma once

#include "server/sports/Picks.h"

#include <QVariantMap>

namespace server {

inline constexpr Id nfl = 101;
inline constexpr Id nba = 201;

/// The pick at the house's line.
Pick pickOn(const Game& game, Market market, Side side, const char* period = "G");

/// The picks on the league's games from `now` on that will end in `result`, earliest first. They may lie
/// beyond the board: see how far `startsAt()` is.
std::vector<Pick> picksEnding(Result result, Instant now, Id league = nfl, Market market = Market::Spread,
                              Side side = Side::Home);

/// The fields by which the app names a pick.
QVariantMap pickFields(const Pick& pick);
/// The fields of "wager/create_straight_wager".
QVariantMap straightFields(const Pick& pick, int stake, int mode = 0);

} // namespace server
