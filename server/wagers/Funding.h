#pragma once

#include "server/core/Call.h"
#include "server/core/Ledger.h"

namespace server {

// The one place that reads `tmode` and `room_id`, and decides which purse pays and whether it may.

/// The request's `tmode`.
enum class Mode { Sports = 0, Tournament = 1, BetAFriend = 2 };

Mode modeOf(const Call& call);

/// The room named by `room_id`, or 0 if there is none. Refuses a room that the user may not play in.
Id roomOf(Call& call);

/// The account that a panel reports on: the user's game chips, or with `room_id` his purse in that room. With
/// `id` as well, the room's owner, and nobody else, may name one of his players.
Account reportAccount(Call& call);

enum class Play { Straight, Parlay, Teaser, Horses, Casino };

/// What a user is about to do.
struct Stake {
    Play play;
    Money risk;          ///< What is about to be charged; nothing for the casino, which has no limit.
    bool school = false; ///< On a high-school or amateur game.
};

/// The account that pays for the stake. Refuses what the user may not play; the ledger checks the balance.
Account fundingAccount(Call& call, const Stake& stake);

/// The `player` part of a reply that reports on one account.
QJsonObject accountDetails(Call& call, const Account& account);

} // namespace server
