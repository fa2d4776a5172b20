/*
 * Walks the round's hands in playing order and collects an answer for each. Single answers and
 * answers for all both move the round's active hand forward, with short timers between hands, and
 * every path ends in finish(), which rewinds the round and reports back to the owner. The round
 * must stand before its first hand at the start, because the constructor advances to reach hand 0.
 */
#include "games/blackJack/Insurance.h"

#include "platform/Tween.h"

namespace blackjack {

namespace {

const QStringList FOR_ALL_BUTTONS{"yesToAllBtn", "noToAllBtn"};
const QStringList BUTTONS = FOR_ALL_BUTTONS + QStringList{"yesBtn", "noBtn"};
constexpr Millis BETWEEN_HANDS = 300ms;

enum MarkerFrame { INSURANCE = 1, EVEN_MONEY };

} // namespace

Insurance::Insurance(QObject& owner, kit::CardTable& table, Round& round, Seats& seats,
                     std::function<void()> onAnswered)
    : QObject(&owner)
    , m_table(table)
    , m_round(round)
    , m_seats(seats)
    , m_marker(table.child("insuranceMarker"))
    , m_onAnswered(std::move(onAnswered))
{
    table.onButton("yesBtn", this, [this] { onYesBtnClicked(); });
    table.onButton("noBtn", this, [this] { moveOn(); });
    table.onButton("yesToAllBtn", this, [this] { onYesToAllBtnClicked(); });
    table.onButton("noToAllBtn", this, [this] { onNoToAllBtnClicked(); });

    activateNextHandForInsurance();
    m_marker.setY(904);
    m_marker.setOpacity(0);
    m_marker.setVisible(true);
    Tween::to(m_marker, 300ms, {{"y", 834}, {"opacity", 1}});
}

void Insurance::activateNextHandForInsurance()
{
    m_round.advance();
    m_seats.pointAt(m_round.active());
    setInsuranceButtonsForCurrentHand();
}

void Insurance::setInsuranceButtonsForCurrentHand()
{
    const Hand& hand = m_round.active();
    const kit::Bankroll& bankroll = m_table.bankroll();
    m_table.setShown({"yesBtn", "noBtn"}, true);
    m_table.setShown(FOR_ALL_BUTTONS, m_round.hasNext());
    m_table.setLive({"yesBtn"}, bankroll.covers(hand.insuranceCost()));
    m_table.setLive({"noBtn"}, true);
    // On a blackjack the two buttons for all may be visible but are dead, since even money is
    // answered for that hand alone.
    m_table.setLive({"yesToAllBtn"}, !hand.isBlackjack() && bankroll.covers(m_round.costToInsureAll()));
    m_table.setLive({"noToAllBtn"}, !hand.isBlackjack());
    m_marker.gotoAndStop(hand.isBlackjack() ? EVEN_MONEY : INSURANCE);
}

void Insurance::onYesBtnClicked()
{
    const Hand& hand = m_round.active();
    if (hand.isBlackjack()) {
        // Even money lays out winnings equal to the stake at once. The flag keeps
        // Play::payBlackjacks() from paying the hand again, and without a dealer's blackjack or
        // with one, returned() gives twice the stake: 20 for a bet of 10.
        m_round.insure();
        m_seats.of(hand).pay(hand.betValue, 0, 0ms);
    } else if (m_table.bankroll().covers(hand.insuranceCost())) {
        insureActiveHand();
    } else {
        return setInsuranceButtonsForCurrentHand();
    }
    moveOn();
}

void Insurance::onYesToAllBtnClicked()
{
    if (!m_table.bankroll().covers(m_round.costToInsureAll()))
        return setInsuranceButtonsForCurrentHand();
    closeOffer();
    insureFollowingHands();
}

void Insurance::insureActiveHand()
{
    const Hand& hand = m_round.active();
    // The hand is marked as insured only once the table has accepted the raise; after a refusal it
    // stays uninsured and the caller goes on.
    if (!m_table.raiseBet(hand.insuranceCost()))
        return;
    m_round.insure();
    m_seats.of(hand).insure(hand.insuranceCost(), hand.betPlaceIndex);
}

// An answer for all stops short of a blackjack, which gets an offer of its own.
void Insurance::insureFollowingHands()
{
    insureActiveHand();
    if (!m_round.hasNext()) {
        after(this, 200ms, [this] { finish(); });
    } else if (m_round.next().isBlackjack()) {
        moveOn();
    } else {
        m_round.advance();
        after(this, BETWEEN_HANDS, [this] { insureFollowingHands(); });
    }
}

void Insurance::onNoToAllBtnClicked()
{
    closeOffer();
    // Stops one short of a blackjack, because activateNextHandForInsurance() advances once more.
    // With plain, plain, blackjack the index goes from 0 to 1, and the next offer is for 2.
    while (m_round.hasNext() && !m_round.next().isBlackjack())
        m_round.advance();
    if (m_round.hasNext())
        activateNextHandForInsurance();
    else
        finish();
}

void Insurance::closeOffer()
{
    m_table.setLive(BUTTONS, false);
    m_seats.hideArrow();
}

void Insurance::moveOn()
{
    closeOffer();
    if (m_round.hasNext())
        after(this, BETWEEN_HANDS, [this] { activateNextHandForInsurance(); });
    else
        finish();
}

void Insurance::finish()
{
    m_table.setShown(BUTTONS, false);
    m_marker.setVisible(false);
    // Play::activateNextHand() advances before it reads the active hand, so the turns need the
    // index back at -1.
    m_round.rewind();
    retire(this);
    m_onAnswered();
}

} // namespace blackjack
