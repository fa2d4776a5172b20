#pragma once

#include "games/blackJack/rules/Hand.h"
#include "games/kit/CardTable.h"

namespace blackjack {

/// What the table shows of one hand: its cards, its piles of chips and its two labels.
class HandDisplay {
public:
    /// The frames of the result label.
    enum ResultFrame { BLACKJACK = 1, BLACKJACK_PAID, PLAIN };

    static constexpr size_t CARDS_IN_FIRST_ROW = 5;

    /// `place` is where the first card lies, in the card layer. The dealer has no stake.
    HandDisplay(kit::CardTable& table, QPointF place, kit::CoinStack* stake);

    // Cards

    kit::Card& card(size_t index) const { return *m_cards.at(index); }
    /// Where card number `index` lies in a single row.
    QPointF fanPlace(size_t index) const { return m_place + kit::Card::FAN_STEP * qreal(index); }
    /// Deals face up to the next place. A player's sixth card starts a second row.
    void deal(kit::PlayingCard face, Millis offset, std::function<void()> onArrival = {});
    void dealFaceDown(kit::PlayingCard face, QPointF place, Millis offset);
    /// Slides apart into the two halves of a split at this spot, and returns the right one.
    HandDisplay split(int spot);

    // Labels

    void setHandValueField(const QString& text);
    void hideValue();
    void showResult(ResultFrame frame, const QString& text = {});
    /// The middle of the top edge of the first row's last card, in the table's frame.
    QPointF topPoint() const;

    // Chips

    kit::CoinStack& coinStack() const { return *m_coinStack; }
    void pay(double winnings, int splitDirection, Millis delay);
    void insure(double amount, int spot);
    void loseStake(Millis delay);
    void loseInsurance();

    // Leaving the table

    /// After a bust: the stake goes to the house, and the cards follow one by one.
    void moveHandAway();
    /// After the settlement: the piles go to the player, and after `wait` the cards are discarded.
    void sweep(Millis wait);
    void disposeHand();

private:
    const kit::Card& lastOfFirstRow() const;
    void hideLabels();

    kit::CardTable& m_table;
    QPointF m_place;
    std::vector<kit::Card*> m_cards;
    bool m_isDealer;
    kit::CoinStack* m_coinStack;
    kit::CoinStack* m_winCoinStack = nullptr;
    kit::CoinStack* m_insuranceCoinStack = nullptr;
    Clip* m_handValueMc = nullptr;
    Clip* m_winMc = nullptr;
};

} // namespace blackjack
