#pragma once

#include "server/core/Context.h"

namespace server::betafriend {

/// How long a house user takes to accept an invitation.
inline constexpr Seconds houseAnswerDelay = 20s;

/// Lets house users answer and judge, grades bets on finished games and ends offers that nobody took.
void settleDueBets(Context& context);

/// Keeps a few public bets going between house users, so that there is always one for a side bet.
void replenishHouseBets(Context& context);

} // namespace server::betafriend
