/*
 * Runs a round as a chain of timed steps, where each step changes the Round first, shows the
 * change through Seats and then schedules the next step. After the deal, the dealer's up card
 * picks the path: insurance under an ace, a peek under a ten, or straight to the turns.
 * activateNextHand() is the hub that each finished turn returns to, and it hands over to the
 * dealer when no hand is left. The settlement then fixes the statuses that the final display and
 * the sweep read.
 */
#include "games/blackJack/Play.h"

#include "games/blackJack/Insurance.h"
#include "games/kit/Motion.h"
#include "platform/Platform.h"

namespace blackjack {

namespace {

const QStringList PLAY_BUTTONS{"hitBtn", "standBtn", "doubleBtn", "splitBtn"};
constexpr QPointF HOLE_CARD_PLACE{0, -300};
constexpr Millis BETWEEN_CARDS = 500ms;
/// From a card's arrival to the next step.
constexpr Millis CARD_TURN_TIME = 600ms;

} // namespace

Play::Play(kit::CardTable& table, const kit::Stakes& stakes, const kit::CardTable::Stacks& stacks)
    : QObject(&table)
    , m_table(table)
    , m_round(Platform::current().random(), stakes)
    , m_seats(table, m_round, stacks)
{
    // The order must match PLAY_BUTTONS, since the index alone pairs a button with its action.
    const std::array<Step, 4> actions{&Play::onHit, &Play::onStand, &Play::onDouble, &Play::onSplit};
    for (size_t i = 0; i < actions.size(); ++i) {
        table.onButton(PLAY_BUTTONS[i], this, [this, action = actions[i]] {
            // Goes dead before the action runs, so a second click cannot start another step while
            // cards move. An action that is refused must therefore call setButtonsForCurrentHand()
            // to bring the buttons back.
            m_table.setLive(PLAY_BUTTONS, false);
            (this->*action)();
        });
    }
    dealCards();
}

void Play::later(Millis delay, Step step)
{
    after(this, delay, [this, step] { (this->*step)(); });
}

// The deal

void Play::dealCards()
{
    // Starts one interval early because each deal adds the interval first, which puts the first
    // card at 0. With one hand the four cards start at 0, 500, 1000 and 1500 ms, and the next step
    // follows at 2200 ms.
    Millis offset = -BETWEEN_CARDS;
    const auto dealAround = [&](size_t index) {
        for (const Hand& hand : m_round.hands())
            m_seats.of(hand).deal(hand.cards[index], offset += BETWEEN_CARDS);
    };
    const auto& dealerCards = m_round.dealerHand().cards;
    dealAround(0);
    dealer().deal(dealerCards[0], offset += BETWEEN_CARDS);
    dealAround(1);
    dealer().dealFaceDown(dealerCards[1], HOLE_CARD_PLACE, offset += BETWEEN_CARDS);
    later(offset + 700ms, &Play::preparePlayingHands);
}

void Play::preparePlayingHands()
{
    m_table.setShown({"dealBtn"}, false);
    for (const Hand& hand : m_round.hands()) {
        m_seats.of(hand).setHandValueField(hand.valueText());
        if (hand.isBlackjack())
            m_seats.of(hand).showResult(HandDisplay::BLACKJACK);
    }
    const int upCard = cardValue(m_round.dealerHand().cards[0]);
    dealer().setHandValueField(QString::number(upCard));

    if (upCard == 11) {
        new Insurance(*this, m_table, m_round, m_seats,
                      [this] { m_seats.peek(this, [this] { afterPeekUnderAce(); }); });
    } else if (upCard == 10) {
        if (m_round.dealerHand().isBlackjack())
            m_table.sounds().playFlipSound(700ms);
        m_seats.peek(this, [this] { afterPeekUnderTen(); });
    } else {
        payBlackjacks();
        activateNextHand();
    }
}

void Play::afterPeekUnderTen()
{
    if (!m_round.dealerHand().isBlackjack()) {
        payBlackjacks();
        activateNextHand();
        return;
    }
    // The peek found a blackjack, so no turns are played: the hole card is turned and the round
    // goes on to the dealer's value and the settlement.
    turnHoleCard().then(this, [this] {
        m_table.setShown({"dealerWinBj"}, true);
        showDealerValue();
    });
}

void Play::afterPeekUnderAce()
{
    if (m_round.dealerHand().isBlackjack())
        return dealDealerHand();

    bool someBlackjackIsUnpaid = false;
    for (const Hand& hand : m_round.hands()) {
        m_seats.of(hand).loseInsurance();
        someBlackjackIsUnpaid |= hand.isBlackjack() && !hand.isInsured;
    }
    // When no blackjack is waiting for its pay, both timers are set to 300 ms; payBlackjacks()
    // then finds nothing to do, so their order does not matter. Otherwise the first turn waits 300
    // ms longer for the payment to be seen.
    later(300ms, &Play::payBlackjacks);
    later(someBlackjackIsUnpaid ? 600ms : 300ms, &Play::activateNextHand);
}

void Play::payBlackjacks()
{
    // Works on a copy, because hands() is read-only. The status set here only feeds the text and
    // the amount; the round's own hand stays unsettled until settle().
    for (Hand hand : m_round.hands()) {
        if (!hand.isBlackjack() || hand.isInsured)
            continue;
        hand.handStatus = Hand::BJ;
        m_seats.of(hand).showResult(HandDisplay::BLACKJACK_PAID, hand.resultText());
        // The stake already lies on the table, so only the winnings are added: a bet of 10 returns
        // 25, and 15 is paid.
        m_seats.of(hand).pay(hand.returned() - hand.betValue, 0, 0ms);
        m_table.sounds().playWinSound(200ms);
    }
}

// The player's turns

void Play::activateNextHand()
{
    if (!m_round.hasNext())
        return dealDealerHand();
    m_round.advance();
    if (m_round.active().isBlackjack())
        activateNextHand();
    else if (m_round.active().cards.size() == 1)
        dealToActiveHand(300ms, &Play::afterSecondCardOfHalf);
    else
        offerActiveHand();
}

void Play::offerActiveHand()
{
    m_seats.pointAt(m_round.active());
    setButtonsForCurrentHand();
}

void Play::setButtonsForCurrentHand()
{
    const Hand& hand = m_round.active();
    m_table.setShown({"hitBtn"}, hand.mayHit());
    m_table.setShown({"standBtn"}, true);
    m_table.setShown({"doubleBtn"}, hand.mayDouble());
    m_table.setShown({"splitBtn"}, hand.maySplit());
    m_table.setLive({"hitBtn", "standBtn"}, true);
    // Doubling and splitting each cost one more bet of the same size, so a single check serves
    // both.
    m_table.setLive({"doubleBtn", "splitBtn"}, m_table.bankroll().covers(hand.betValue));
}

void Play::onStand()
{
    endTurn(650ms, 0ms);
}

void Play::onHit()
{
    dealToActiveHand(0ms, &Play::afterHit);
}

void Play::onDouble()
{
    const Hand& hand = m_round.active();
    if (!m_table.raiseBet(hand.betValue))
        return setButtonsForCurrentHand();
    // `hand` refers to the round's own hand, so after this call it holds the doubled bet: 10 was
    // raised above, and the pile is set to 20.
    m_round.doubleStake();
    m_seats.of(hand).coinStack().setValue(hand.betValue);
    m_table.sounds().playBetSound();
    dealToActiveHand(0ms, &Play::afterDouble);
}

void Play::onSplit()
{
    if (!m_table.raiseBet(m_round.active().betValue))
        return setButtonsForCurrentHand();
    m_round.split();
    // Taken only after the split, which inserts into the list of hands and would leave an earlier
    // reference dangling. The left half keeps its id, so its existing display can be found and
    // divided, and the new half is added under its own id.
    const Hand& left = m_round.next();
    m_seats.hideArrow();
    m_seats.of(left).hideValue();
    m_seats.add(m_round.active(), m_seats.of(left).split(left.betPlaceIndex));
    m_table.sounds().playBetSound(200ms);
    dealToActiveHand(300ms, &Play::afterSecondCardOfHalf);
}

void Play::dealToActiveHand(Millis offset, Step then)
{
    // The round takes the card at once, while the total appears only after the card has arrived
    // and turned. `display` may be kept across the delay, because adding to the std::map in Seats
    // does not move its elements.
    m_round.hit();
    HandDisplay& display = m_seats.of(m_round.active());
    display.hideValue();
    display.deal(m_round.active().cards.back(), offset, [this, &display, then] {
        after(this, CARD_TURN_TIME, [this, &display, then] {
            display.setHandValueField(m_round.active().valueText());
            (this->*then)();
        });
    });
}

void Play::afterSecondCardOfHalf()
{
    if (m_round.active().bestHandValue() == 21)
        endTurn(300ms, 500ms);
    else
        offerActiveHand();
}

void Play::afterHit()
{
    if (m_round.active().isBust())
        bustHand();
    else if (m_round.active().bestHandValue() == 21)
        endTurn(300ms, 500ms);
    else
        setButtonsForCurrentHand();
}

void Play::afterDouble()
{
    if (m_round.active().isBust())
        bustHand();
    else
        endTurn(300ms, 300ms);
}

void Play::bustHand()
{
    HandDisplay& display = m_seats.of(m_round.active());
    // Takes the hand out of the round before endTurn() asks for the next one. Its display stays in
    // Seats, so the label and the departure of the cards still work.
    m_round.retireActive();
    display.showResult(HandDisplay::PLAIN, "You bust");
    after(this, 1s, [&display] { display.moveHandAway(); });
    endTurn(1700ms, 1700ms);
}

void Play::endTurn(Millis beforeNextHand, Millis beforeDealer)
{
    m_seats.hideArrow();
    // The dealer's turn also goes through activateNextHand(), which finds no further hand and
    // starts it.
    later(m_round.hasNext() ? beforeNextHand : beforeDealer, &Play::activateNextHand);
}

// The dealer's turn and the end

void Play::dealDealerHand()
{
    // All of the dealer's cards are drawn here, and the rest only shows them: the hole card moves
    // after 500 ms, a third card is dealt at 700 and a fourth at 1200.
    m_round.playDealer();
    turnHoleCard().delay(500ms);
    m_table.sounds().playFlipSound(200ms);

    const auto& cards = m_round.dealerHand().cards;
    Millis offset = 700ms;
    for (size_t i = 2; i < cards.size(); ++i, offset += BETWEEN_CARDS)
        dealer().deal(cards[i], offset);
    later(offset + 500ms, &Play::showDealerValue);
}

Tween Play::turnHoleCard()
{
    dealer().hideValue();
    dealer().card(1).showCard();
    return kit::slide(dealer().card(1), dealer().fanPlace(1));
}

void Play::showDealerValue()
{
    dealer().setHandValueField(QString::number(m_round.dealerHand().bestHandValue()));
    later(500ms, &Play::showHandsResults);
}

void Play::showHandsResults()
{
    // Must come first, as the loop below reads the statuses that it sets.
    const double returned = m_round.settle();
    Millis delay = 0ms;
    for (const Hand& hand : m_round.hands()) {
        HandDisplay& display = m_seats.of(hand);
        display.showResult(hand.isBlackjack() ? HandDisplay::BLACKJACK_PAID : HandDisplay::PLAIN,
                           hand.resultText());
        // A blackjack gets no chips here, since it was paid earlier by payBlackjacks() or as even
        // money. Each pile that moves delays the next by 300 ms: for won, push, lost, they start
        // at 0 and 300, and the new game is prepared at 600.
        if (hand.handStatus == Hand::WON) {
            display.pay(hand.betValue, hand.splitDirection, delay);
            m_table.sounds().playWinSound(delay + 200ms);
            delay += 300ms;
        } else if (hand.handStatus == Hand::LOST || hand.handStatus == Hand::INSURANCE_WON) {
            display.loseStake(delay);
            delay += 300ms;
        }
    }
    after(this, delay, [this] {
        m_table.setShown(PLAY_BUTTONS, false);
        m_table.prepareNewGame();
    });
    m_table.settle(returned);
}

void Play::moveAllHandsAway()
{
    const bool chipsGoFirst = std::ranges::any_of(m_round.hands(), [](const Hand& hand) {
        return hand.handStatus == Hand::PUSH || hand.handStatus == Hand::PUSHBJ ||
               hand.handStatus == Hand::WON;
    });
    const Millis wait = chipsGoFirst ? 300ms : 0ms;
    for (const Hand& hand : m_round.hands())
        m_seats.of(hand).sweep(wait);
    dealer().sweep(wait);
    m_table.setShown({"dealerWinBj"}, false);

    // Displays are disposed of only after the sweep has had its time. This also covers busted
    // hands, which have left the round but still have a display.
    after(this, kit::CardTable::SWEEP_TIME, [this] {
        m_seats.disposeAllHands();
        retire(this);
    });
}

} // namespace blackjack
