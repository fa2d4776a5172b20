#pragma once

#include "games/blackJack/Seats.h"
#include "platform/Tween.h"

namespace blackjack {

/// Leads one round through its steps on the table: the deal, the peek, each hand's turn, the dealer's turn
/// and the settlement. While a step is pending, every play button is disabled.
class Play : public QObject {
public:
    /// Deals at once.
    Play(kit::CardTable& table, const kit::Stakes& stakes, const kit::CardTable::Stacks& stacks);

    /// Clears the settled round off the table, and then ends the play's life.
    void moveAllHandsAway();

private:
    using Step = void (Play::*)();
    void later(Millis delay, Step step);
    HandDisplay& dealer() { return m_seats.of(m_round.dealerHand()); }

    void dealCards();
    void preparePlayingHands();
    void afterPeekUnderTen();
    void afterPeekUnderAce();
    void payBlackjacks();

    void activateNextHand();
    void offerActiveHand();
    void setButtonsForCurrentHand();
    void onStand();
    void onHit();
    void onDouble();
    void onSplit();
    /// Deals the active hand a card, and takes the step once that has been seen.
    void dealToActiveHand(Millis offset, Step then);
    void afterSecondCardOfHalf();
    void afterHit();
    void afterDouble();
    void bustHand();
    void endTurn(Millis beforeNextHand, Millis beforeDealer);

    void dealDealerHand();
    Tween turnHoleCard();
    void showDealerValue();
    void showHandsResults();

    kit::CardTable& m_table;
    Round m_round;
    Seats m_seats;
};

} // namespace blackjack
