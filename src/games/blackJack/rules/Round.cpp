/*
 * Draws the cards and keeps the hands, the bets and the turn order; the table only shows the
 * results. Apart from the index itself, whatever concerns the active hand needs advance() first,
 * since at() throws at index -1.
 */
#include "games/blackJack/rules/Round.h"

namespace blackjack {

Round::Round(Random& random, const kit::Stakes& stakes)
    : m_currentDeck(random)
{
    const auto twoCards = [this] {
        return std::vector{m_currentDeck.getRandomCard(), m_currentDeck.getRandomCard()};
    };
    for (const int spot : {3, 2, 1}) {
        if (stakes[spot - 1] > 0)
            m_hands.push_back({++m_lastId, spot, stakes[spot - 1], twoCards()});
    }
    m_dealerHand.cards = twoCards();
}

void Round::insure()
{
    activeHand().isInsured = true;
}

double Round::costToInsureAll() const
{
    double cost = 0;
    for (size_t i = m_activeHandIndex; i < m_hands.size(); ++i)
        cost += m_hands[i].insuranceCost();
    return cost;
}

void Round::hit()
{
    Hand& hand = activeHand();
    const bool cardWasKept = hand.splitDirection < 0 && hand.cards.size() == 1;
    hand.cards.push_back(cardWasKept ? m_cardIdToAddToSplitHandSecondPart : m_currentDeck.getRandomCard());
}

void Round::doubleStake()
{
    activeHand().betValue *= 2;
}

void Round::split()
{
    // Drawn before the right half plays, so that its hits cannot change which card the left half
    // gets.
    m_cardIdToAddToSplitHandSecondPart = m_currentDeck.getRandomCard();

    Hand& left = activeHand();
    left.splitDirection = -1;
    left.isHandSplitFor2Aces = left.cards[0].rank == kit::PlayingCard::ACE;
    const Hand right{.id = ++m_lastId,
                     .betValue = left.betValue,
                     .cards = {left.cards[1]},
                     .splitDirection = 1,
                     .isHandSplitFor2Aces = left.isHandSplitFor2Aces};
    left.cards.pop_back();
    // With [A] active, the list becomes [right, A], and the unchanged index now means the right
    // half. `left` must not be used after this.
    m_hands.insert(m_hands.begin() + m_activeHandIndex, right);
}

void Round::retireActive()
{
    // Removing hand 1 of 0, 1, 2 sets the index to 0, so next() is the old hand 2.
    m_hands.erase(m_hands.begin() + m_activeHandIndex--);
}

void Round::playDealer()
{
    // A soft 17 stops the draw too, because the higher total counts: ace and six are 17.
    while (!m_hands.empty() && m_dealerHand.bestHandValue() <= 16)
        m_dealerHand.cards.push_back(m_currentDeck.getRandomCard());
}

double Round::settle()
{
    double returned = 0;
    for (Hand& hand : m_hands) {
        hand.handStatus = hand.statusAgainst(m_dealerHand);
        returned += hand.returned();
    }
    return returned;
}

} // namespace blackjack
