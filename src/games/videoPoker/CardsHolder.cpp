/*
 * Animates five cards on timers: discarded ones turn face down in a staggered run, then the filled
 * ones come up the same way with their new faces. The caller passes positions and the finished
 * hand, and nothing here decides which cards change. Progress comes back through two signals, one
 * per readable face and one at the end, so the caller has to wait for the second before it goes
 * on.
 */
#include "games/videoPoker/CardsHolder.h"

#include "platform/Tween.h"

namespace videoPoker {

namespace {

constexpr Millis CARD_TURN_TIME = 600ms;
constexpr Millis STAGGER = 200ms;
constexpr double HALF_TURN = 180;
/// The face can be read once it has this many degrees left to turn.
constexpr double READABLE = 20;

// Turns a card by half a turn from the given angle. Coming up runs from 0 to 180 and going down
// from 180 to 360, which looks the same as the 0 where the next turn up starts. Earlier tweens are
// stopped first, so that two never drive one card.
Tween turn(kit::Card& card, double from, Millis delay)
{
    Tween::stopAll(card);
    card.setTurn(from);
    return Tween::to(card, CARD_TURN_TIME, {{"turn", from + HALF_TURN}})
        .ease(QEasingCurve::Linear)
        .delay(delay);
}

} // namespace

QRectF CardsHolder::placeOf(int position)
{
    return {367.0 + 240 * position, 570, 226, 341};
}

CardsHolder::CardsHolder(Clip& art, QObject* owner)
    : QObject(owner)
{
    for (int position = 0; position < HAND_SIZE; ++position) {
        m_cards[position] = &art.addNew<kit::Card>(QString("card%1").arg(position + 1));
        m_cards[position]->setPosition(placeOf(position).topLeft());
        m_cards[position]->setSize(placeOf(position).size());
    }
}

void CardsHolder::exchange(const GameStateVO::Positions& discarded, const GameStateVO::Positions& filled,
                           const Hand& hand)
{
    if (discarded.empty()) {
        turnUp(filled, hand);
        return;
    }
    for (std::size_t order = 0; order < discarded.size(); ++order)
        turn(*m_cards[discarded[order]], HALF_TURN, STAGGER * order);
    // The last cards may still be turning down then, but each is done before its own turn to come up.
    after(this, std::max(STAGGER * discarded.size(), CARD_TURN_TIME),
          [this, filled, hand] { turnUp(filled, hand); });
}

void CardsHolder::turnUp(const GameStateVO::Positions& positions, const Hand& hand)
{
    // Besides reporting the end, this return protects the size() - 1 below, which is unsigned and
    // would wrap around for an empty list.
    if (positions.empty()) {
        emit cardsTurnedUp();
        return;
    }
    for (std::size_t order = 0; order < positions.size(); ++order) {
        after(this, STAGGER * order, [this, card = m_cards[positions[order]], face = hand[positions[order]]] {
            // The face is set while the card's back still shows, so the new card is not seen
            // before it turns.
            card->setCard(face);
            turn(*card, 0, 0ms);
            // 160 of the 180 degrees are done after 600 * (1 - 20 / 180), about 533 ms.
            after(this, CARD_TURN_TIME * (1 - READABLE / HALF_TURN), [this] { emit cardTurnUpComplete(); });
        });
    }
    // The last card starts latest, so its end is the end of all: for five cards 4 * 200 + 600 =
    // 1400 ms.
    after(this, STAGGER * (positions.size() - 1) + CARD_TURN_TIME, [this] { emit cardsTurnedUp(); });
}

} // namespace videoPoker
