/*
 * Scales and moves the root clip. A double tap switches the zoom, a press while zoomed starts a
 * pan that lasts until the release, and a keypad lifts the picture. Each of these ends in
 * moveTo(), which limits the position and puts the keypad back in its place on the screen.
 */
#include "shell/ui/Viewport.h"

#include "platform/Stage.h"

namespace {

constexpr Millis DOUBLE_TAP_TIME = 300ms;
constexpr qreal DOUBLE_TAP_DISTANCE = 50;
constexpr qreal ZOOM = 2;
constexpr qreal TAP_SLACK = 12;

} // namespace

Viewport::Viewport(Clip& root)
    : m_root(root)
{
    // The limits in moveTo() assume that scaling leaves the top left corner where it is.
    root.setTransformOrigin(QQuickItem::TopLeft);
    // Capturing with priority lets onClick() stop the second tap before a button under it reacts.
    root.listen(Pointer::Click, this, [this](PointerEvent& event) { onClick(event); },
                {.capture = true, .priority = 1});
    root.listen(Pointer::Press, this, [this](const PointerEvent& event) { beginPan(event); },
                {.capture = true});
    Stage::current().root().listen(Pointer::Release, this, [this] { m_panMove.stop(); }, {.capture = true});
}

void Viewport::setKeypad(Clip* keypad)
{
    m_keypad = keypad;
    // The keypad's height enters the limits, so the present position has to be fitted again.
    moveTo(m_root.position());
}

void Viewport::onClick(PointerEvent& event)
{
    const Tap tap{uptime(), m_root.fromStage(event.position)};
    const bool doubleTap = m_previousTap && tap.time - m_previousTap->time < DOUBLE_TAP_TIME &&
                           QLineF(tap.point, m_previousTap->point).length() < DOUBLE_TAP_DISTANCE;
    // Typing the same digit twice quickly must not zoom.
    if (doubleTap && onKeypad(event))
        return;
    m_previousTap = tap;
    if (!doubleTap)
        return;

    event.stop();
    m_root.setScale(zoomed() ? 1 : ZOOM);
    Stage::current().setMagnification(m_root.scale());
    // After zooming out the argument is ignored: moveTo() sets x to 0 and leaves only the lift for
    // the keypad.
    moveTo(-event.position / 2);
}

void Viewport::beginPan(const PointerEvent& press)
{
    if (!zoomed() || onKeypad(press))
        return;
    // Start and origin are fixed at the press, so moves do not add up: pressed at x 100 with the
    // root at -50, a move to 130 gives -20.
    const auto follow = [this, start = press.position, from = m_root.position()](const PointerEvent& move) {
        // A drag beyond the slack must not end as a click on whatever lies under it.
        if ((move.position - start).manhattanLength() > TAP_SLACK)
            Stage::current().pointer().cancelClick();
        moveTo(from + move.position - start);
    };
    m_panMove = Stage::current().root().listen(Pointer::Move, this, follow, {.capture = true});
}

// As near to the position as the zoom allows.
void Viewport::moveTo(QPointF position)
{
    // At zoom 2 the root is two screens wide, so x from -WIDTH to 0 leaves no gap at the sides.
    // The lower limit for y reaches further by the keypad's height, so that the bottom rows can be
    // pulled clear of it.
    if (zoomed()) {
        m_root.setX(std::clamp<qreal>(position.x(), -Stage::WIDTH, 0));
        m_root.setY(std::clamp<qreal>(position.y(), -Stage::HEIGHT - keypadHeight(), 0));
    } else {
        m_root.setPosition({0, -keypadHeight()});
    }
    if (m_keypad) {
        // Undoes the root's scale: 0.5 at zoom 2, so the keypad keeps its size on the screen.
        m_keypad->setScale(1 / m_root.scale());
        m_keypad->setPosition(m_root.fromStage({0, Stage::HEIGHT - keypadHeight()}));
    }
}
