/*
 * Shows one blackjack hand on the table: its cards, its stake, and the labels and chips that come
 * with the result. Labels are placed by the last card of the first row, converted from the card
 * layer to the table's frame. Each stack pointer turns null once its chips are sent off, so the
 * calls that end a hand can follow one another.
 */
#include "games/blackJack/HandDisplay.h"

#include "games/kit/Motion.h"
#include "platform/TextField.h"

namespace blackjack {

namespace {

constexpr qreal CARDS_2ND_LINE_Y_DIST = 40;

/// The cards are in the card layer, the stakes in the table's frame.
struct SplitPlaces {
    QPointF leftCards, rightCards, leftStake, rightStake;
};

constexpr std::array<SplitPlaces, 3> SPLIT_PLACES{{
    {{-492, -96}, {-310, -96}, {332, 607}, {433, 607}},
    {{-142, -16}, {40, -16}, {873, 720}, {974, 720}},
    {{208, -96}, {390, -96}, {1414, 607}, {1516, 607}},
}};
constexpr std::array<QPointF, 3> INSURANCE_PLACES{{{580, 376}, {925, 429}, {1282, 368}}};

// The pointer is taken by reference and nulled, so a second call, or one for a stack that was not
// there, does nothing. The stack is removed when its slide ends.
void giveUp(kit::CoinStack*& owned, QPointF to, Millis delay = 0ms)
{
    if (kit::CoinStack* stack = std::exchange(owned, nullptr))
        kit::slide(*stack, to).ease(QEasingCurve::InQuad).delay(delay).then(stack, [stack] {
            stack->remove();
        });
}

} // namespace

// No stake means the dealer's hand. A flag keeps this, because m_coinStack turns null for a player
// too once the stake is given up.
HandDisplay::HandDisplay(kit::CardTable& table, QPointF place, kit::CoinStack* stake)
    : m_table(table)
    , m_place(place)
    , m_isDealer(!stake)
    , m_coinStack(stake)
{
}

void HandDisplay::deal(kit::PlayingCard face, Millis offset, std::function<void()> onArrival)
{
    const size_t index = m_cards.size();
    const bool inSecondRow = !m_isDealer && index >= CARDS_IN_FIRST_ROW;
    // The first card past a full row moves the hand up by 40 and slides the row after it. The
    // second row is then laid 40 below the raised place, at the old height, and 5 to the right.
    if (inSecondRow && index == CARDS_IN_FIRST_ROW) {
        m_place.ry() -= CARDS_2ND_LINE_Y_DIST;
        for (size_t i = 0; i < index; ++i)
            kit::slide(card(i), fanPlace(i), 250ms);
    }
    const QPointF place = inSecondRow
                              ? fanPlace(index - CARDS_IN_FIRST_ROW) + QPointF(5, CARDS_2ND_LINE_Y_DIST)
                              : fanPlace(index);
    m_cards.push_back(&m_table.cards().dealCardTo(face, place, offset, true, std::move(onArrival)));
}

void HandDisplay::dealFaceDown(kit::PlayingCard face, QPointF place, Millis offset)
{
    m_cards.push_back(&m_table.cards().dealCardTo(face, place, offset, false));
}

// Needs two cards and a spot from 1 to 3. The last card and a new stack of equal value go to the
// returned right hand; this one keeps the first card and its own stack.
HandDisplay HandDisplay::split(int spot)
{
    const SplitPlaces& places = SPLIT_PLACES[spot - 1];
    HandDisplay right(m_table, places.rightCards,
                      &m_table.addStack(m_coinStack->stackValue(), kit::CardTable::PLAYER_POINT));
    right.m_cards = {m_cards.back()};
    m_cards.pop_back();
    // Later cards are placed from m_place, so it has to move along with the card.
    m_place = places.leftCards;

    kit::slide(card(0), places.leftCards);
    kit::slide(coinStack(), places.leftStake);
    kit::slide(right.card(0), places.rightCards);
    kit::slide(right.coinStack(), places.rightStake);
    return right;
}

// The dealer's cards all lie in one row, and his label stops at the fifth of them too.
const kit::Card& HandDisplay::lastOfFirstRow() const
{
    // The hand must hold a card: with none, the unsigned subtraction would wrap round to a huge
    // index.
    return card(std::min(m_cards.size(), CARDS_IN_FIRST_ROW) - 1);
}

QPointF HandDisplay::topPoint() const
{
    return m_table.cards().transformCoordinates(lastOfFirstRow().position() +
                                                QPointF(kit::Card::WIDTH / 2.0, 0));
}

void HandDisplay::setHandValueField(const QString& text)
{
    if (!m_handValueMc) {
        m_handValueMc = &m_table.addLabel("kit/HandValueMc");
        m_handValueMc->setObjectName(m_isDealer ? "dealerValue" : "handValue");
    }
    m_handValueMc->text("tf").setText(text);
    // Set on each call, since a split, a new card or a second row may have changed where the label
    // belongs.
    m_handValueMc->setPosition(m_table.cards().valuePoint(lastOfFirstRow()));
    m_handValueMc->setVisible(true);
    m_handValueMc->raise();
}

void HandDisplay::hideValue()
{
    if (m_handValueMc)
        m_handValueMc->setVisible(false);
}

void HandDisplay::showResult(ResultFrame frame, const QString& text)
{
    if (!m_winMc)
        m_winMc = &m_table.addLabel("blackJack/WinMc");
    m_winMc->gotoAndStop(frame);
    m_winMc->text("result.tf").setText(text);
    m_winMc->setPosition(topPoint() + QPointF(0, 49 - m_winMc->height()));
}

void HandDisplay::hideLabels()
{
    hideValue();
    if (m_winMc)
        m_winMc->setVisible(false);
}

void HandDisplay::pay(double winnings, int splitDirection, Millis delay)
{
    m_winCoinStack =
        &m_table.payBeside(coinStack(), winnings, {splitDirection < 0 ? -80.0 : 80.0, 25}, delay);
}

void HandDisplay::insure(double amount, int spot)
{
    m_insuranceCoinStack = &m_table.addStack(amount, INSURANCE_PLACES[spot - 1]);
}

void HandDisplay::loseStake(Millis delay)
{
    giveUp(m_coinStack, kit::CardTable::HOUSE, delay);
}

void HandDisplay::loseInsurance()
{
    giveUp(m_insuranceCoinStack, kit::CardTable::HOUSE);
}

void HandDisplay::moveHandAway()
{
    hideLabels();
    loseStake(0ms);
    // The last card goes first: of three, the third leaves at 300 ms, the second at 400 and the
    // first at 500.
    for (size_t i = 0; i < m_cards.size(); ++i)
        m_table.cards().discard(card(m_cards.size() - 1 - i), 300ms + i * 100ms);
}

void HandDisplay::sweep(Millis wait)
{
    hideLabels();
    // These are pointers to the members, so that giveUp can null them; a stack already lost is
    // passed over.
    for (kit::CoinStack** stack : {&m_coinStack, &m_winCoinStack, &m_insuranceCoinStack})
        giveUp(*stack, kit::CardTable::PLAYER_POINT);
    for (kit::Card* each : m_cards)
        m_table.cards().discard(*each, wait);
}

void HandDisplay::disposeHand()
{
    // Labels are made on first use, so either may be null. Chips are not handled here, since
    // giveUp removes those it sends off.
    for (Clip* label : {m_handValueMc, m_winMc}) {
        if (label)
            label->remove();
    }
    std::ranges::for_each(m_cards, &Clip::remove);
}

} // namespace blackjack
