/*
 * Keeps a text tip beside the pointer. Pointer moves are recorded even while the tip is hidden, so
 * show() can place it at once without waiting for the next move.
 */
#include "games/roulette/CoinStackValueField.h"

#include "platform/TextField.h"

namespace roulette {

CoinStackValueField::CoinStackValueField(Clip& table)
    : m_table(table)
    , m_tip(table.child("tooltip"))
{
    table.listen(Pointer::Move, &m_tip, [this](const PointerEvent& event) {
        m_pointer = m_table.fromStage(event.position);
        follow();
    });
}

void CoinStackValueField::show(const QString& text, Millis delay)
{
    m_tip.text("tf").setText(text);
    follow();
    // With a delay, a tip still visible from an earlier showing is hidden until the time is up.
    m_tip.setVisible(delay == 0ms);
    m_pendingShow = after(&m_tip, delay, [&tip = m_tip] { tip.setVisible(true); });
}

void CoinStackValueField::hide()
{
    m_pendingShow.stop();
    m_tip.setVisible(false);
}

void CoinStackValueField::follow()
{
    // The tip stands 20 right of and below the pointer, but ends 5 short of the edges: a tip 100
    // wide on a table 1000 wide stops at x = 895.
    m_tip.setPosition({std::min(m_pointer.x() + 20, m_table.width() - m_tip.width() - 5),
                       std::min(m_pointer.y() + 20, m_table.height() - m_tip.height() - 5)});
}

} // namespace roulette
