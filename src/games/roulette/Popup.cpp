/*
 * Moves a panel and its dimmer between a hidden and an open state, either animated or at once. The
 * popup clip itself is visible from the start of an opening until the closing fade has ended.
 */
#include "games/roulette/Popup.h"

#include "games/kit/Motion.h"
#include "games/kit/SoundsProxy.h"

namespace roulette {

namespace {

constexpr double DIMMED = 0.6;

} // namespace

Popup::Popup(Clip& popup, qreal restY, const kit::SoundsProxy& sounds)
    : QObject(&popup)
    , m_popup(popup)
    , m_dimmer(popup.child("bg"))
    , m_panel(popup.child("cnt"))
    , m_restY(restY)
{
    m_popup.setVisible(false);
    m_dimmer.setOpacity(0);
    // The hidden panel lies its own height and 10 more above the origin, so one 300 high waits at
    // -310.
    m_panel.setY(hiddenY());
    m_panel.child("closeBtn").onClick(this, [this, &sounds] {
        sounds.playClickSound();
        close();
    });
}

void Popup::show()
{
    // A closing still under way would pull against the opening and hide the popup at its end.
    stopMoving();
    m_popup.setVisible(true);
    kit::fade(m_dimmer, DIMMED, 350ms);
    // The drop begins 200 ms into the dimming and lands at 400 ms, just after the dimmer's 350 ms.
    Tween::to(m_panel, 200ms, {{"y", m_restY}}).delay(200ms).ease(QEasingCurve::OutBack);
}

void Popup::showAtOnce()
{
    m_popup.setVisible(true);
    m_dimmer.setOpacity(DIMMED);
    m_panel.setY(m_restY);
}

void Popup::close()
{
    stopMoving();
    Tween::to(m_panel, 300ms, {{"y", hiddenY()}}).ease(QEasingCurve::OutBack);
    // The fade ends at 400 ms, after the panel's 300 ms, so hiding the popup here cuts neither
    // movement short.
    kit::fade(m_dimmer, 0, 300ms).delay(100ms).then(this, [this] { m_popup.setVisible(false); });
}

void Popup::stopMoving()
{
    Tween::stopAll(m_dimmer);
    Tween::stopAll(m_panel);
}

} // namespace roulette
