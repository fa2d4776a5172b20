#pragma once

#include <array>

namespace devezarazAzive {

inline constexpr int REEL_COUNT = 5;
inline constexpr int ROW_COUNT = 3;
inline constexpr int LINE_COUNT = 20;
inline constexpr int SYMBOLS_HORIZONTAL_SPACING = 165;
inline constexpr int SYMBOLS_VERTICAL_SPACING = 160;
inline constexpr int SYMBOLS_NR_ON_REEL = 6;

/// Codes 1 to 9 are the ordinary symbols, from the lowest up.
inline constexpr int WILD = 10;
inline constexpr int BONUS = 11;

/// The fewest cells that pay on a line, and the fewest bonus symbols that start the bonus game.
inline constexpr int SHORTEST_RUN = 3;

inline constexpr std::array BET_PER_LINE_VALUES{10, 50, 100, 500, 1000};

/// For each line the row, counted from the top, that it crosses on each reel.
inline constexpr std::array<std::array<int, REEL_COUNT>, LINE_COUNT> PAYLINE_SYMBOL_POSITIONS{{
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
    {1, 2, 2, 2, 1}, {1, 0, 0, 0, 1}, {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 0, 1, 2, 1},
    {1, 2, 1, 0, 1}, {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2},
    {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {0, 0, 2, 0, 0}, {2, 2, 0, 2, 2}, {0, 2, 2, 2, 0},
}};

/// By code, the multiples of the bet per line for runs of 3, 4 and 5 cells.
inline constexpr std::array<std::array<int, 3>, WILD + 1> SYMBOL_PAYOUTS{{
    {},
    {5, 15, 100},
    {5, 15, 100},
    {5, 15, 100},
    {5, 15, 100},
    {10, 30, 150},
    {10, 30, 150},
    {10, 30, 150},
    {60, 200, 800},
    {60, 200, 800},
    {90, 300, 1500},
}};

/// The prizes of one bonus game as multiples of the bet per line, from the lowest rung up.
using Ladder = std::array<int, 6>;

/// For 3, 4 and 5 bonus symbols.
inline constexpr std::array<Ladder, 3> BONUS_LADDERS{{
    {100, 250, 400, 600, 800, 1000},
    {500, 1000, 2000, 3000, 4000, 5000},
    {900, 2000, 4000, 6000, 8000, 10000},
}};

} // namespace devezarazAzive
