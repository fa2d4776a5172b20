/*
 * Turns numbers in [0, 1) into symbol codes on the reels and reads the line wins off them.
 * Generator supplies the numbers, getOneSymbol() maps one to a code, generateSymbols() fills the
 * reels and notes the bonus cells, and winningLines() puts the lines in play through bestRun().
 * Bonus symbols pay nothing on a line; ladder() goes by their number, wherever they stand.
 */
#include "games/devezarazAzive/rules/Outcome.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace devezarazAzive {

namespace {

constexpr double MULTIPLIER = 31167285;
constexpr double MODULUS = 281474976710656;
constexpr std::size_t MOST_BONUS_SYMBOLS = 5;

/// Running sums of the weights of the codes 11 down to 1. The last weight takes whatever is left.
constexpr auto RUNNING_WEIGHTS = [] {
    std::array weights{0.04, 0.07, 0.07, 0.07, 0.095, 0.095, 0.095, 0.115, 0.115, 0.115, 1.0};
    std::partial_sum(weights.begin(), weights.end(), weights.begin());
    return weights;
}();

double reduced(double value)
{
    // std::fmod keeps the sign of its first argument, so a negative seed has to be shifted into
    // range.
    const double remainder = std::fmod(value, MODULUS);
    return remainder < 0 ? remainder + MODULUS : remainder;
}

Run runOf(int code, int length)
{
    // The bonus code must be turned away before the lookup, because the payout table ends at WILD.
    if (code == BONUS || length < SHORTEST_RUN)
        return {};
    return {length, SYMBOL_PAYOUTS[code][length - SHORTEST_RUN]};
}

} // namespace

Generator::Generator(std::int64_t millisecondsSinceEpoch)
    : m_seed(reduced(double(millisecondsSinceEpoch)))
{
}

double Generator::getNext()
{
    m_seed = reduced(MULTIPLIER * m_seed + 1);
    return m_seed / MODULUS;
}

std::optional<Ladder> Draw::ladder() const
{
    if (bonusSymbols.size() < SHORTEST_RUN)
        return std::nullopt;
    return BONUS_LADDERS[bonusSymbols.size() - SHORTEST_RUN];
}

int getOneSymbol(double uniform)
{
    // Counts the running sums that the number has reached. For 0.2 these are 0.04, 0.11 and 0.18,
    // so the code is 11 - 3 = 8.
    const auto lighter = [uniform](double sum) { return sum <= uniform; };
    return std::max(1, BONUS - int(std::ranges::count_if(RUNNING_WEIGHTS, lighter)));
}

Draw generateSymbols(const std::function<double()>& next, int cellsPerReel)
{
    Draw draw;
    for (int reel = 0; reel < REEL_COUNT; ++reel) {
        for (int row = 0; row < cellsPerReel; ++row) {
            int code = getOneSymbol(next());
            // The cap keeps the index in ladder() within the three ladders.
            if (code == BONUS && draw.bonusSymbols.size() == MOST_BONUS_SYMBOLS)
                code = WILD;
            if (code == BONUS)
                draw.bonusSymbols.push_back({reel, row});
            draw.reels[reel].push_back(code);
        }
    }
    return draw;
}

// Wilds stand in for the first other symbol. {10, 10, 10, 1, 2} is three wilds at 90 or four 1s at
// 15, so the wilds win; with a 1 in the last cell, five 1s at 100 win. A tie goes to the symbol.
Run bestRun(const std::array<int, REEL_COUNT>& codes)
{
    const auto first = std::ranges::find_if(codes, [](int code) { return code != WILD; });
    const Run wilds = runOf(WILD, int(first - codes.begin()));
    if (first == codes.end())
        return wilds;

    const auto gap =
        std::find_if(first, codes.end(), [first](int code) { return code != *first && code != WILD; });
    const Run symbols = runOf(*first, int(gap - codes.begin()));
    return wilds.multiplier > symbols.multiplier ? wilds : symbols;
}

// Needs `lines` to be at most LINE_COUNT and three or more codes on each reel.
std::vector<LineWin> winningLines(const Draw& draw, int lines, int betPerLine)
{
    std::vector<LineWin> wins;
    for (int line = 0; line < lines; ++line) {
        std::array<int, REEL_COUNT> codes{};
        for (int reel = 0; reel < REEL_COUNT; ++reel)
            codes[reel] = draw.reels[reel][PAYLINE_SYMBOL_POSITIONS[line][reel]];
        if (const Run run = bestRun(codes); run.multiplier > 0)
            wins.push_back({line, run.nrSymbols, run.multiplier * betPerLine});
    }
    return wins;
}

} // namespace devezarazAzive
