#pragma once

#include "platform/Clip.h"
#include "platform/Clock.h"

namespace roulette {

/// The tooltip that follows the pointer and stays within the table.
class CoinStackValueField {
public:
    explicit CoinStackValueField(Clip& table);

    void show(const QString& text, Millis delay = 0ms);
    /// Also cancels a delayed showing.
    void hide();

private:
    void follow();

    Clip& m_table;
    Clip& m_tip;
    QPointF m_pointer;
    Handle m_pendingShow;
};

} // namespace roulette
