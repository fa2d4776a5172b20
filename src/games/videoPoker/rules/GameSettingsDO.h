#pragma once

#include "games/videoPoker/rules/WinCalculator.h"

namespace videoPoker {

inline constexpr int MAX_BET = 5;

/// What one credit may be worth.
inline constexpr std::array CREDIT_VALUES{1, 5, 10, 20, 100, 500};

struct WinRow {
    WinType type;
    /// Names the row in the art.
    const char* handType;
    /// Returned for each credit that was bet, the stake included. The top bet earns nothing extra.
    int credits;
};

inline constexpr std::array<WinRow, 9> WIN_TABLE{{
    {WinType::PAIR, "pair", 1},
    {WinType::TWO_PAIR, "twoPair", 2},
    {WinType::THREE_OF_A_KIND, "threeOfAKind", 3},
    {WinType::STRAIGHT, "straight", 4},
    {WinType::FLUSH, "flush", 5},
    {WinType::FULL, "full", 6},
    {WinType::FOUR_OF_A_KIND, "fourOfAKind", 20},
    {WinType::STRAIGHT_FLUSH, "straightFlush", 50},
    {WinType::ROYAL_FLUSH, "royalFlush", 800},
}};

/// Null for a hand that pays nothing.
constexpr const WinRow* winRow(WinType type)
{
    for (const WinRow& row : WIN_TABLE) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

} // namespace videoPoker
