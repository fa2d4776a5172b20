/*
 * Maps each hand's id to its display, so that a hand is still found when a split or a bust shifts
 * the round's list. The dealer is stored under id 0, which the players' hands never use because
 * theirs count from 1. of() throws for an id without a display, so a new half must be added before
 * it is used.
 */
#include "games/blackJack/Seats.h"

#include "platform/Tween.h"

namespace blackjack {

namespace {

constexpr std::array<QPointF, 3> HAND_PLACES{{{-411, -96}, {-51, -16}, {308, -96}}};
constexpr QPointF DEALER_PLACE{-104, -300};

} // namespace

Seats::Seats(kit::CardTable& table, const Round& round, const kit::CardTable::Stacks& stacks)
    : m_table(table)
    , m_arrow(table.child("arrow"))
{
    for (const Hand& hand : round.hands())
        add(hand, {table, HAND_PLACES[hand.betPlaceIndex - 1], stacks[hand.betPlaceIndex - 1]});
    add(round.dealerHand(), {table, DEALER_PLACE, nullptr});
}

void Seats::add(const Hand& hand, HandDisplay display)
{
    m_displays.emplace(hand.id, std::move(display));
}

void Seats::disposeAllHands()
{
    // The map is emptied before the displays are disposed of, so of() cannot return one of them
    // afterwards.
    for (auto& [id, display] : std::exchange(m_displays, {}))
        display.disposeHand();
}

void Seats::pointAt(const Hand& hand)
{
    of(hand).card(0).pulse();
    // The bobbing never ends by itself, and an old tween would keep pulling the arrow towards the
    // previous hand.
    Tween::stopAll(m_arrow);
    m_arrow.setPosition(of(hand).topPoint() - QPointF(0, 70));
    m_arrow.setVisible(true);
    Tween::to(m_arrow, 500ms, {{"y", m_arrow.y() + 25}}).repeat(Tween::FOREVER).yoyo();
}

void Seats::hideArrow()
{
    Tween::stopAll(m_arrow);
    m_arrow.setVisible(false);
}

void Seats::peek(const Owner& owner, std::function<void()> then)
{
    Clip& notice = m_table.child("checkForBlackjackMc");
    notice.setVisible(true);
    after(owner, 1s, [&notice, then = std::move(then)] {
        notice.setVisible(false);
        then();
    });
}

} // namespace blackjack
