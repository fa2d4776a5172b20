/*
 * Works out what a row's entries amount to: how many picks it has, whether its prices must stand,
 * and which offer and wager a pick yields.
 */
#include "Bets/rules/BoardRow.h"

#include <algorithm>

namespace sports {

int BoardRow::pickCount() const
{
    // A pick with both a stake and a tick counts once.
    return int(
        std::ranges::count_if(ALL_PICKS, [this](Pick pick) { return stakes[pick] > 0 || ticks[pick]; }));
}

bool BoardRow::holdsPrices() const
{
    // A tick alone does not hold the prices.
    return std::ranges::any_of(ALL_PICKS, [this](Pick pick) { return stakes[pick] > 0 || bought[pick] > 0; });
}

Offer BoardRow::offer(Pick pick) const
{
    // The count is the index itself: two half points bought take the entry at index 2.
    return bought[pick] > 0 ? boughtPoints(pick, line.offer(pick)).at(bought[pick]) : line.offer(pick);
}

ZiruLineBet BoardRow::bet(BetKind betKind, Pick pick, Offer at) const
{
    ZiruLineBet wager(stakes[pick], betKind, pick, line);
    wager.setOffer(pick, at);
    return wager;
}

} // namespace sports
