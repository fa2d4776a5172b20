#pragma once

#include "games/classicSlot/rules/Configurations.h"

#include <vector>

class Random;

namespace classicSlot {

/// The codes that one reel shows, from the top.
using Column = std::array<int, ROW_COUNT>;
using Outcome = std::array<Column, REEL_COUNT>;
/// The codes that dress a running reel. They decide nothing.
using Strip = std::array<int, SYMBOLS_NR_ON_REEL>;

struct Draw {
    std::array<Strip, REEL_COUNT> strips{};
    Outcome outcome{};
};

struct LineWin {
    int paylineIndex = 0;
    int value = 0;

    bool operator==(const LineWin&) const = default;
};

/// A whole number from `low` to `high`, both included.
int randomInt(Random& random, int low, int high);

/// One weighted code.
int getOneSymbol(Random& random, bool emptyAllowed);

/// The strips first, then the outcome, in which no empty stands directly below another.
Draw generateSymbols(Random& random);

bool isBarOrBell(int code);

/// What the codes on one line pay, cut to whole chips.
int linePay(const std::array<int, REEL_COUNT>& codes, int bet);

/// The paying lines, in line order.
std::vector<LineWin> winningLines(const Outcome& outcome, int bet);

} // namespace classicSlot
