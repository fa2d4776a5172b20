#pragma once

#include "server/betafriend/Bets.h"
#include "server/core/Registry.h"

namespace server::betafriend {

/// The bet as the caller sees it.
QJsonObject betRecord(Call& call, const Bet& bet);

/// A public bet under way, in which a friend of the user plays and he has no part himself.
bool takesSideBetsFrom(Context& context, const Bet& bet, Id user);

void addListing(Registry& registry);

} // namespace server::betafriend
