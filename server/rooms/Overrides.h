#pragma once

#include "server/core/Call.h"
#include "server/sports/Lines.h"

namespace server {

/// The line with the overrides of the room's owner.
Line shadedLine(Context& context, Line line, const Game& game, const Period& period, Id room);

/// The `entries` of the owner's line entry: his overrides on games that are not over.
QJsonArray overrideEntries(Context& context, Id room);

} // namespace server
