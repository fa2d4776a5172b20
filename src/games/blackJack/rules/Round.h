#pragma once

#include "games/blackJack/rules/Hand.h"
#include "games/kit/rules/TableSettings.h"

namespace blackjack {

/// One game from the deal to the settlement: the shoe, the hands and whose turn it is.
class Round {
public:
    /// Deals two cards to each spot with a stake, spot 3 first, and then two to the dealer.
    Round(Random& random, const kit::Stakes& stakes);

    /// In playing order. A busted hand leaves the list.
    const std::vector<Hand>& hands() const { return m_hands; }
    const Hand& dealerHand() const { return m_dealerHand; }

    /// The hand that is played or offered insurance.
    const Hand& active() const { return m_hands.at(m_activeHandIndex); }
    bool hasNext() const { return m_activeHandIndex + 1 < int(m_hands.size()); }
    const Hand& next() const { return m_hands.at(m_activeHandIndex + 1); }
    void advance() { ++m_activeHandIndex; }
    /// Back to before the first hand.
    void rewind() { m_activeHandIndex = -1; }

    void insure();
    /// Half the stakes of the active hand and of all after it.
    double costToInsureAll() const;

    /// Gives the active hand a card. The left half of a split first gets the one kept for it.
    void hit();
    void doubleStake();
    /// Afterwards the right half is active and the left half, which keeps the id, is next.
    void split();
    /// Takes the active hand out, so that the one that followed it is next.
    void retireActive();

    /// Draws to 17, unless every hand is bust.
    void playDealer();
    /// Gives each hand its status. Returns all that goes back to the player.
    double settle();

private:
    Hand& activeHand() { return m_hands.at(m_activeHandIndex); }

    kit::Shoe m_currentDeck;
    std::vector<Hand> m_hands;
    Hand m_dealerHand;
    int m_activeHandIndex = -1;
    int m_lastId = 0;
    kit::PlayingCard m_cardIdToAddToSplitHandSecondPart;
};

} // namespace blackjack
