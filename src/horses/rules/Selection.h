#pragma once

#include "horses/rules/HorseBet.h"

#include <bitset>
#include <optional>

namespace horses {

/// Applies to the stake when a bet is added, and to its risk when it is placed.
inline constexpr double MIN_BET = 20;

/// The ticks on a race card.
struct Selection {
    BetType type;
    Key key = Key::Straight;
    /// For each runner, its columns.
    std::vector<std::bitset<4>> ticks;

    /// The bets that the ticks stand for, which may be none. Nothing at all when they are too few.
    std::optional<QList<HorseBet>> bets(const HorsesTrack& track, const HorsesRace& race, double stake) const;
};

enum class TicketFault { None, TooLarge, TooSmall, NotEnoughChips };

/// The fault of the first bet that has one, and only then that of the sum. `gameLimit` is a room's.
TicketFault validateBets(const QList<double>& risks, double balance, std::optional<double> gameLimit);

} // namespace horses
