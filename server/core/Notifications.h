#pragma once

#include "server/core/Context.h"

namespace server {

/// A notification's `bet_type`. Each area names its own codes.
enum class Topic { Pitboss, BetAFriend, Sports, Fantasy, Horses };

struct Notification {
    Topic topic;
    int code;
    /// What the row's buttons act on: the wager, bet, contest, invitation or room.
    Id event;
    /// Plain text, of up to three lines.
    QString message;
    /// None when the server sends it on its own.
    std::optional<Id> sender;
};

/// House users read nothing, so nothing is stored for them.
void notify(Context& context, Id user, const Notification& notification);

} // namespace server
