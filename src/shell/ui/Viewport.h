#pragma once

#include "platform/Clip.h"
#include "platform/Clock.h"

/// Where the whole app stands on the screen: zoomed by a double tap, panned while zoomed, and lifted to make
/// room for the keypad.
class Viewport : public QObject {
public:
    explicit Viewport(Clip& root);

    /// Keeps the keypad at the bottom of the screen; null when it is hidden.
    void setKeypad(Clip* keypad);

private:
    struct Tap {
        Millis time;
        QPointF point;
    };

    bool zoomed() const { return m_root.scale() > 1; }
    bool onKeypad(const PointerEvent& event) const { return m_keypad && m_keypad->holds(event.target); }
    qreal keypadHeight() const { return m_keypad ? m_keypad->height() : 0; }
    void onClick(PointerEvent& event);
    void beginPan(const PointerEvent& press);
    void moveTo(QPointF position);

    Clip& m_root;
    Clip* m_keypad = nullptr;
    std::optional<Tap> m_previousTap;
    Handle m_panMove;
};
