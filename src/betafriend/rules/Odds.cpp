/*
 * Builds the ladder of odds, moves along it, and prices a bet at given odds.
 */
#include "betafriend/rules/Odds.h"

#include "sports/lines/rules/Pricing.h"

#include <algorithm>

namespace betafriend {
namespace {

constexpr int EVEN = 100;
constexpr int LONGEST = 1000;
constexpr int RUNG = 10;

std::vector<int> buildLadder()
{
    std::vector<int> ladder;
    for (int odds = -LONGEST; odds <= LONGEST; odds += RUNG) {
        // Skipping the gap makes -100 (index 90) and +100 (index 91) neighbours, so one step
        // crosses it.
        if (std::abs(odds) >= EVEN)
            ladder.push_back(odds);
    }
    return ladder;
}

} // namespace

const std::vector<int> BZZ_ODDS_LIST = buildLadder();

int oddsIndex(int odds)
{
    const auto found = std::ranges::find(BZZ_ODDS_LIST, odds);
    return found == BZZ_ODDS_LIST.end() ? -1 : int(found - BZZ_ODDS_LIST.begin());
}

int stepOdds(int odds, int direction)
{
    // Zero has index -1, so without this case a step up would land on -1000.
    if (odds == 0)
        return direction * EVEN;
    return BZZ_ODDS_LIST[std::clamp(oddsIndex(odds) + direction, 0, int(BZZ_ODDS_LIST.size()) - 1)];
}

Terms termsFor(double odds, double amount)
{
    const double risk = sports::calculateRisk(odds, amount);
    const double toWin = sports::calculateToWin(odds, amount);
    // Where both come to 50, the result is 51 to win 50.
    return {risk == toWin ? risk + 1 : risk, toWin};
}

} // namespace betafriend
