#pragma once

#include "server/core/Context.h"

namespace server {

/// Numbered as in the app.
enum class Purse { Chips = 1, Tournament = 2, Room = 3, Tokens = 4 };

/// One purse of one user.
struct Account {
    Id user = 0;
    Purse purse = Purse::Chips;
    Id room = 0; ///< For Purse::Room only: a player has one in each room.

    bool operator==(const Account&) const = default;
};

/// Why chips moved. The comment says what an entry's `reference` is.
enum class EntryKind {
    Grant = 1,    ///< Starting chips.
    Stake = 2,    ///< The wager.
    Payout = 3,   ///< The wager. Holds the returned stake as well as the win.
    Refund = 4,   ///< The wager.
    Casino = 5,   ///< The game's number.
    Purchase = 6, ///< The receipt.
    Reward = 7,   ///< A bonus, an invitation, a video or an offer.
    Package = 8,  ///< The player whom a room's owner pays tokens for.
    Reset = 9,    ///< A room purse set to the week's allowance.
};

/// The kind of play that the reports count an entry under. Tournaments are Sports on Purse::Tournament.
enum class Category { None = 0, Sports = 1, Horses = 2, BetAFriend = 3, Fantasy = 4, Casino = 5 };

struct Entry {
    Account account;
    Money amount; ///< Negative for a debit.
    EntryKind kind;
    Category category = Category::None;
    Id reference = 0;
    /// When it fell due, if that was before now: settlements run only when a request arrives.
    std::optional<Instant> at;
};

Money balance(Context& context, const Account& account);

/// The only way to move chips. Returns the new balance; refuses with Code::NotEnoughChips to overdraw.
Money postEntry(Context& context, const Entry& entry);

} // namespace server
