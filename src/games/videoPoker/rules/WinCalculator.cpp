#include "games/videoPoker/rules/WinCalculator.h"

#include <algorithm>
#include <bit>

namespace videoPoker {

namespace {

// Sets of values have a bit for each, from the two up to the ace.
constexpr unsigned FIVE_IN_A_ROW = 0b11111;
constexpr unsigned ACE_TO_FIVE = 0b1'0000'0000'1111;
constexpr unsigned TEN_TO_ACE = FIVE_IN_A_ROW << 8;
constexpr unsigned JACKS_OR_BETTER = 0b1111 << 9;

unsigned bitOf(const CardVO& card)
{
    return 1U << (card.rank == CardVO::ACE ? 12 : card.rank - 2);
}

/// The values that a hand holds at least once, twice, three times and four times.
struct Groups {
    unsigned once = 0;
    unsigned twice = 0;
    unsigned thrice = 0;
    unsigned fourTimes = 0;

    explicit Groups(const Hand& hand)
    {
        for (const CardVO& card : hand) {
            const unsigned bit = bitOf(card);
            fourTimes |= thrice & bit;
            thrice |= twice & bit;
            twice |= once & bit;
            once |= bit;
        }
    }
};

WinType testFiveValues(const Hand& hand, unsigned values)
{
    const bool straight = values >> std::countr_zero(values) == FIVE_IN_A_ROW || values == ACE_TO_FIVE;
    const bool flush = std::ranges::count(hand, hand.front().suit, &CardVO::suit) == HAND_SIZE;
    if (straight && flush)
        return values == TEN_TO_ACE ? WinType::ROYAL_FLUSH : WinType::STRAIGHT_FLUSH;
    return straight ? WinType::STRAIGHT : flush ? WinType::FLUSH : WinType::NONE;
}

} // namespace

WinType testCards(const Hand& hand)
{
    const Groups groups(hand);
    switch (std::popcount(groups.once)) {
    case 2: return groups.fourTimes ? WinType::FOUR_OF_A_KIND : WinType::FULL;
    case 3: return groups.thrice ? WinType::THREE_OF_A_KIND : WinType::TWO_PAIR;
    case 4: return groups.twice & JACKS_OR_BETTER ? WinType::PAIR : WinType::NONE;
    case 5: return testFiveValues(hand, groups.once);
    default: return WinType::NONE;
    }
}

std::bitset<HAND_SIZE> getListOfCardsToHold(const Hand& hand)
{
    std::bitset<HAND_SIZE> held;
    if (testCards(hand) == WinType::NONE)
        return held;
    // A paying hand without like cards is a straight or a flush, which needs all five.
    const unsigned alike = Groups(hand).twice;
    for (int position = 0; position < HAND_SIZE; ++position)
        held[position] = !alike || (alike & bitOf(hand[position]));
    return held;
}

} // namespace videoPoker
