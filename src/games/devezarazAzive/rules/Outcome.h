#pragma once

#include "games/devezarazAzive/rules/Configurations.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace devezarazAzive {

/// The reels' own random source, seeded from the clock at every draw.
class Generator {
public:
    explicit Generator(std::int64_t millisecondsSinceEpoch);

    /// In [0, 1). The rounding of doubles is part of the sequence: whole-number arithmetic gives other reels.
    double getNext();

private:
    double m_seed;
};

struct Place {
    int reel = 0;
    int row = 0;

    bool operator==(const Place&) const = default;
};

struct Draw {
    /// Each reel's codes from the top; the first three show.
    std::array<std::vector<int>, REEL_COUNT> reels;
    /// At most five, in draw order.
    std::vector<Place> bonusSymbols;

    /// The prizes of the bonus game that this draw starts, if it starts one.
    std::optional<Ladder> ladder() const;
};

struct Run {
    int nrSymbols = 0;
    /// Of the bet per line; 0 when the line pays nothing.
    int multiplier = 0;

    bool operator==(const Run&) const = default;
};

struct LineWin {
    int paylineIndex = 0;
    int nrSymbols = 0;
    int value = 0;

    bool operator==(const LineWin&) const = default;
};

/// The weighted code for a number in [0, 1).
int getOneSymbol(double uniform);

/// Reel by reel from the top. A sixth bonus symbol, and any later one, becomes a wild.
Draw generateSymbols(const std::function<double()>& next, int cellsPerReel = ROW_COUNT);

/// The better of the line's two runs from reel 1: that of its wilds alone, or that of its first symbol.
Run bestRun(const std::array<int, REEL_COUNT>& codes);

/// The paying ones among the first `lines` lines, in line order.
std::vector<LineWin> winningLines(const Draw& draw, int lines, int betPerLine);

} // namespace devezarazAzive
