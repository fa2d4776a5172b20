#pragma once

#include "server/core/Context.h"

namespace server {

/// What one graded wager or one casino change made a player.
struct Outcome {
    Id user;
    /// The wager's type, or "Casino".
    QString type;
    Instant at;
    Money net;
};

/// Those of the room in the week `offset` weeks after this one.
std::vector<Outcome> outcomesIn(Context& context, Id room, int offset);

} // namespace server
