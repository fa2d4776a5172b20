/*
 * Computes totals, outcomes and payments from a hand's own fields, without changing them.
 * handValues() is the base: the best total, the blackjack and bust checks and the label all derive
 * from it. statusAgainst() picks the status, which must be stored in handStatus before returned()
 * and resultText() mean anything.
 */
#include "games/blackJack/rules/Hand.h"

#include "games/kit/rules/Money.h"

#include <QStringList>

namespace blackjack {

int cardValue(kit::PlayingCard card)
{
    return card.rank == kit::PlayingCard::ACE ? 11 : std::min(card.rank, 10);
}

std::vector<int> Hand::handValues() const
{
    int hard = 0;
    bool hasAce = false;
    for (const kit::PlayingCard card : cards) {
        hard += std::min(card.rank, 10);
        hasAce |= card.rank == kit::PlayingCard::ACE;
    }
    // Two aces at 11 would bust, so there is one soft total at most.
    const int soft = hard + 10;
    if (!hasAce || soft > 21)
        return {hard};
    // Ace and king give 21 alone, ace and six give 7 and 17, and ace, six and nine give 16, since
    // 26 would bust.
    return soft == 21 ? std::vector{soft} : std::vector{hard, soft};
}

QString Hand::valueText() const
{
    QStringList totals;
    for (const int value : handValues())
        totals << QString::number(value);
    return totals.join('/');
}

bool Hand::maySplit() const
{
    // Compares values and not ranks, so a king and a ten may be split.
    return !isHandSplit() && cards.size() == 2 && cardValue(cards[0]) == cardValue(cards[1]);
}

Hand::Status Hand::statusAgainst(const Hand& dealer) const
{
    if (dealer.isBlackjack()) {
        if (isBlackjack())
            return isInsured ? INSURANCE_WON_AND_BJ : PUSHBJ;
        return isInsured ? INSURANCE_WON : LOST;
    }
    if (isBlackjack())
        return BJ;
    // Expects a hand that is not bust itself: Round removes those, and here a bust dealer makes
    // the hand win whatever its total.
    if (dealer.isBust() || dealer.bestHandValue() < bestHandValue())
        return WON;
    return dealer.bestHandValue() == bestHandValue() ? PUSH : LOST;
}

double Hand::returned() const
{
    switch (handStatus) {
    case BJ: return (isInsured ? 2 : 2.5) * betValue;
    case WON:
    case INSURANCE_WON_AND_BJ: return 2 * betValue;
    // The stake is lost, but the insurance returns with two to one: a bet of 10 insured for 5
    // gives 15.
    case INSURANCE_WON: return 3 * insuranceCost();
    case PUSH:
    case PUSHBJ: return betValue;
    default: return 0;
    }
}

QString Hand::resultText() const
{
    if (handStatus == LOST)
        return "NO WIN";
    return (handStatus == PUSH || handStatus == PUSHBJ ? "PUSH " : "WIN ") + kit::moneyText(returned());
}

} // namespace blackjack
