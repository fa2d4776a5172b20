/*
 * Writes each coup into a panel whose rows are used in turn, so that once it is full the older
 * rows can slide down while a spare one takes the new coup.
 */
#include "games/baccarat/History.h"

#include "games/baccarat/rules/Coup.h"
#include "games/kit/Motion.h"
#include "platform/TextField.h"

namespace baccarat {

namespace {

constexpr int SHOWN_ROWS = 7;
constexpr qreal TOP = 23;
constexpr qreal PITCH = 39;

enum CellFrame { LOSING = 1, WINNING, TIED };

} // namespace

History::History(Clip& panel)
    : m_panel(panel)
{
}

Clip& History::row(int coupNumber) const
{
    // Coups 0 and 8 both use item1: the row taken again is the one that slid out last.
    return m_panel.child("item" + QString::number(coupNumber % (SHOWN_ROWS + 1) + 1));
}

void History::add(const Coup& coup)
{
    Clip& newest = row(m_count);
    const bool isFull = m_count >= SHOWN_ROWS;
    if (isFull) {
        // The oldest row goes to 23 + 7 * 39 = 296, one pitch below the last in view. m_count must
        // still be the new coup's number here, so it grows only afterwards.
        for (int age = 1; age <= SHOWN_ROWS; ++age)
            Tween::to(row(m_count - age), 350ms, {{"y", TOP + age * PITCH}});
        newest.setY(TOP);
        newest.setOpacity(0);
    }
    kit::fade(newest, 1, 350ms).delay(isFull ? 250ms : 0ms);
    ++m_count;

    const auto fill = [winner = coup.winner()](Clip& cell, Place side, const QString& letter,
                                               const Hand& hand) {
        cell.gotoAndStop(winner == TIE ? TIED : winner == side ? WINNING : LOSING);
        cell.text("tf").setText(letter + QString::number(hand.bestHandValue()));
    };
    fill(newest.child("a"), PLAYER, "P ", coup.player);
    fill(newest.child("b"), BANKER, "B ", coup.banker);
}

} // namespace baccarat
