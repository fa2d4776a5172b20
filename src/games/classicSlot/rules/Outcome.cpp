/*
 * Draws the symbols of a spin and works out what they pay. generateSymbols() makes the strips that
 * run past and, apart from them, the weighted outcome; winningLines() reads the paylines across
 * that outcome. Nothing is kept between calls, so the result rests on the arguments and the
 * numbers that Random gives.
 */
#include "games/classicSlot/rules/Outcome.h"

#include "platform/Random.h"

#include <algorithm>
#include <numeric>

namespace classicSlot {

namespace {

/// Running sums of the weights of the codes 8 down to 1. The last weight takes whatever is left.
constexpr auto RUNNING_WEIGHTS = [] {
    std::array weights{0.12, 0.06, 0.07, 0.11, 0.12, 0.15, 0.17, 1.0};
    std::partial_sum(weights.begin(), weights.end(), weights.begin());
    return weights;
}();

double multiplier(const std::array<int, REEL_COUNT>& codes)
{
    // This must come first: EMPTY is 8, and entry 8 of the payouts is the mixed pay, so three
    // blanks would otherwise win 4 bets.
    if (std::ranges::count(codes, EMPTY) > 0)
        return 0;
    // The seven has the highest code left, so the lowest one is the symbol that sevens would stand for.
    const int symbol = std::ranges::min(codes);
    // {7, 5, 7} has 5 as its lowest code and pays 3 bets, as three bars do; {5, 6, 5} fails here
    // and pays the mixed 4.
    if (std::ranges::all_of(codes, [symbol](int code) { return code == symbol || code == SEVEN; }))
        return SYMBOL_PAYOUTS[symbol];
    return std::ranges::all_of(codes, isBarOrBell) ? SYMBOL_PAYOUTS.back() : 0;
}

} // namespace

int randomInt(Random& random, int low, int high)
{
    // The min() keeps a uniform() of exactly 1 in range: for 1 to 7 it would give 8.
    return std::min(low + int(random.uniform() * (high - low + 1)), high);
}

int getOneSymbol(Random& random, bool emptyAllowed)
{
    for (;;) {
        const auto first = RUNNING_WEIGHTS.begin();
        // A number of 0.2 lies below the third sum, 0.25, so the index is 2 and the code 6. The
        // last sum is left out of the search, so anything from 0.8 up gives index 7 and code 1.
        const int code =
            EMPTY - int(std::upper_bound(first, RUNNING_WEIGHTS.end() - 1, random.uniform()) - first);
        if (emptyAllowed || code != EMPTY)
            return code;
    }
}

Draw generateSymbols(Random& random)
{
    Draw draw;
    for (Strip& strip : draw.strips)
        std::ranges::generate(strip, [&random] { return randomInt(random, 1, SEVEN); });
    for (Column& column : draw.outcome) {
        // A blank is refused right below another, so a column never has two in a row.
        for (int row = 0; row < ROW_COUNT; ++row)
            column[row] = getOneSymbol(random, row == 0 || column[row - 1] != EMPTY);
    }
    return draw;
}

bool isBarOrBell(int code)
{
    return code == BAR || code == BELL;
}

int linePay(const std::array<int, REEL_COUNT>& codes, int bet)
{
    // The fraction is cut off: 1.5 times a bet of 1 pays 1, and 2.5 times 5 pays 12.
    return int(multiplier(codes) * bet);
}

std::vector<LineWin> winningLines(const Outcome& outcome, int bet)
{
    std::vector<LineWin> wins;
    for (int line = 0; line < std::ssize(PAYLINE_SYMBOL_POSITIONS); ++line) {
        const auto& rows = PAYLINE_SYMBOL_POSITIONS[line];
        if (const int value = linePay({outcome[0][rows[0]], outcome[1][rows[1]], outcome[2][rows[2]]}, bet))
            wins.push_back({line, value});
    }
    return wins;
}

} // namespace classicSlot
