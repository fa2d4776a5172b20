#pragma once

#include <array>

namespace classicSlot {

inline constexpr int REEL_COUNT = 3;
inline constexpr int ROW_COUNT = 3;
inline constexpr int SYMBOLS_HORIZONTAL_SPACING = 273;
inline constexpr int SYMBOLS_VERTICAL_SPACING = 150;
inline constexpr int SYMBOLS_NR_ON_REEL = 12;
inline constexpr int REELS_Y_PADDING = 0;

/// Codes 1 to 4 are the fruits.
inline constexpr int BAR = 5;
inline constexpr int BELL = 6;
inline constexpr int SEVEN = 7;
inline constexpr int EMPTY = 8;

/// One stake covers all nine lines.
inline constexpr std::array BET_VALUES{1, 5, 10, 50, 100, 500, 1000};

/// For each line the row, counted from the top, that it crosses on each reel.
inline constexpr std::array<std::array<int, REEL_COUNT>, 9> PAYLINE_SYMBOL_POSITIONS{
    {{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}, {0, 1, 0}, {2, 1, 2}, {1, 0, 1}, {1, 2, 1}}};

/// Multiples of the bet for three of a code; the last entry is for bars and bells mixed.
inline constexpr std::array<double, 9> SYMBOL_PAYOUTS{0, 1, 1.5, 2, 2.5, 3, 5, 7, 4};

} // namespace classicSlot
