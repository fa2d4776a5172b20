#pragma once

#include "platform/Clip.h"

namespace kit {
class SoundsProxy;
}

namespace roulette {

/// A panel that drops in from above over a dimmed table.
class Popup : public QObject {
public:
    /// `restY` is where the open panel stands.
    Popup(Clip& popup, qreal restY, const kit::SoundsProxy& sounds);

    void show();
    void showAtOnce();

private:
    void close();
    void stopMoving();
    qreal hiddenY() const { return -m_panel.height() - 10; }

    Clip& m_popup;
    Clip& m_dimmer;
    Clip& m_panel;
    qreal m_restY;
};

} // namespace roulette
