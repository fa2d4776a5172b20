/*
 * Draws the hiding place once, at the start, and derives the prize from the number of misses
 * instead of storing it.
 */
#include "games/devezarazAzive/rules/BonusRound.h"

#include "platform/Random.h"

namespace devezarazAzive {

BonusRound::BonusRound(const Ladder& ladder, int betPerLine, Random& random)
    : m_bonusValues(ladder)
    , m_betPerLine(betPerLine)
    , m_solution(int(random.uniform() * ITEM_COUNT))
{
}

BonusRound::Pick BonusRound::pick(int item)
{
    if (!canPick(item))
        return Pick::Ignored;
    if (item != m_solution) {
        m_triedItems.set(item);
        return Pick::Miss;
    }
    m_found = true;
    return m_triedItems.none() ? Pick::FoundAtOnce : Pick::Found;
}

int BonusRound::prize() const
{
    // No misses give the top rung, five the lowest. On the ladder 100 to 1000 with a bet of 10,
    // two misses lead to index 3: 600 * 10 = 6000.
    return m_bonusValues[ITEM_COUNT - 1 - m_triedItems.count()] * m_betPerLine;
}

} // namespace devezarazAzive
