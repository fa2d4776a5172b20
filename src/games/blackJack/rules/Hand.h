#pragma once

#include "games/kit/rules/PlayingCard.h"

namespace blackjack {

/// An ace is 11, and the courts are 10.
int cardValue(kit::PlayingCard card);

/// One hand at the table, a player's or the dealer's.
struct Hand {
    enum Status { UNSETTLED, WON, LOST, PUSH, PUSHBJ, BJ, INSURANCE_WON, INSURANCE_WON_AND_BJ };

    /// Tells the hands of one round apart while their order changes.
    int id = 0;
    /// The spot that it was dealt from, 1 to 3. 0 for the dealer and for the right half of a split.
    int betPlaceIndex = 0;
    double betValue = 0;
    std::vector<kit::PlayingCard> cards;
    /// -1 for the left half of a split, 1 for the right half.
    int splitDirection = 0;
    bool isHandSplitFor2Aces = false;
    /// For a blackjack this means that it took even money.
    bool isInsured = false;
    Status handStatus = UNSETTLED;

    bool isHandSplit() const { return splitDirection != 0; }
    bool isBlackjack() const { return !isHandSplit() && cards.size() == 2 && bestHandValue() == 21; }
    bool isBust() const { return bestHandValue() > 21; }

    /// The totals worth naming, ascending: 7 and 17 for an ace and a six, but 21 alone.
    std::vector<int> handValues() const;
    int bestHandValue() const { return handValues().back(); }
    /// "7/17"
    QString valueText() const;

    bool mayHit() const { return !isHandSplitFor2Aces; }
    bool mayDouble() const { return cards.size() == 2 && !isHandSplitFor2Aces; }
    bool maySplit() const;
    double insuranceCost() const { return betValue / 2; }

    Status statusAgainst(const Hand& dealer) const;
    /// What the settled hand gives back, stake included.
    double returned() const;
    QString resultText() const;
};

} // namespace blackjack
