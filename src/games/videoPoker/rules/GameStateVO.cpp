/*
 * Keeps the stake settings and moves the five positions through a round. In a swap,
 * discardUnheld() turns unheld face-up cards down, and fill() then deals to whatever is face down.
 * Between the deal and the draw, holdMadeHand() and toggleHold() decide what the next discard
 * spares. The phase has to be set before fill(), which reads it.
 */
#include "games/videoPoker/rules/GameStateVO.h"

#include "games/videoPoker/rules/CardsProxy.h"

#include <algorithm>
#include <cmath>

namespace videoPoker {

GameStateVO& GameStateVO::current()
{
    static GameStateVO state;
    return state;
}

double GameStateVO::credits() const
{
    // A balance of 57 with credits of 20 makes 2 whole credits.
    return std::floor(totalVal / currentCreditValue);
}

// The current value has to be one of CREDIT_VALUES; otherwise the result is one past the last
// index.
int GameStateVO::creditValueIndex() const
{
    return int(std::ranges::find(CREDIT_VALUES, currentCreditValue) - CREDIT_VALUES.begin());
}

void GameStateVO::stepCreditValue(int by)
{
    const int count = CREDIT_VALUES.size();
    // Adding the count keeps a step down from the first value positive: (0 - 1 + 6) % 6 = 5, so 1
    // is followed by 500.
    currentCreditValue = CREDIT_VALUES[(creditValueIndex() + by + count) % count];
}

void GameStateVO::clearCards()
{
    gamePhase = GamePhase::STARTING;
    statuses.fill(CardStatus::DOWN);
}

void GameStateVO::toggleHold(int position)
{
    CardStatus& status = statuses[position];
    if (status != CardStatus::DOWN)
        status = status == CardStatus::UP ? CardStatus::HELD : CardStatus::UP;
}

void GameStateVO::holdMadeHand()
{
    const auto held = getListOfCardsToHold(currentCards);
    // This overwrites all five statuses, so it belongs after the deal, when no position is face
    // down.
    for (int position = 0; position < HAND_SIZE; ++position)
        statuses[position] = held[position] ? CardStatus::HELD : CardStatus::UP;
}

GameStateVO::Positions GameStateVO::discardUnheld()
{
    Positions discarded;
    for (int position = 0; position < HAND_SIZE; ++position) {
        if (statuses[position] == CardStatus::UP)
            discarded.push_back(position);
        // A held card becomes merely face up, so fill() leaves it alone but the next deal discards
        // it.
        statuses[position] = statuses[position] == CardStatus::HELD ? CardStatus::UP : CardStatus::DOWN;
    }
    return discarded;
}

GameStateVO::Positions GameStateVO::fill(Random& random)
{
    std::vector<CardVO> excluded;
    // In a draw the hand still contains the discarded cards, as their positions are overwritten
    // only below. That is how they are kept from coming back. A deal excludes nothing and uses the
    // full deck.
    if (gamePhase == GamePhase::DRAWING)
        excluded.assign(currentCards.begin(), currentCards.end());
    const auto cards = generateCards(random, int(std::ranges::count(statuses, CardStatus::DOWN)), excluded);

    Positions filled;
    for (int position = 0; position < HAND_SIZE; ++position) {
        if (statuses[position] == CardStatus::DOWN) {
            // The number of positions filled so far is also the index of the next unused card.
            currentCards[position] = cards[filled.size()];
            statuses[position] = CardStatus::UP;
            filled.push_back(position);
        }
    }
    return filled;
}

} // namespace videoPoker
