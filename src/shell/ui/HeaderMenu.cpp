/*
 * Slides a box between a small hidden state and an enlarged one at y 0. Rolling over the trigger
 * opens it and starts a watch on pointer moves across the stage, which ends when the box closes.
 */
#include "shell/ui/HeaderMenu.h"

#include "Utils/Buttons.h"
#include "platform/Stage.h"
#include "platform/Tween.h"

namespace {

constexpr qreal OPEN_SCALE = 1.5;
constexpr qreal CLOSED_SCALE = 0.5;
constexpr Millis SLIDE = 500ms;

} // namespace

HeaderMenu::HeaderMenu(Clip& menu, Clip& trigger, Clip& box, QObject* owner)
    : QObject(owner)
    , m_trigger(trigger)
    , m_frame(menu.child("MenuFrame"))
    , m_box(box)
{
    m_box.setScale(CLOSED_SCALE);
    m_box.setY(closedY());
    m_box.setVisible(false);
    enableButton(trigger);
    trigger.listen(Pointer::RollOver, this, [this] { open(); });
}

qreal HeaderMenu::closedY() const
{
    // A box 200 high rests at -100, its height at the closed scale.
    return -m_box.height() * CLOSED_SCALE;
}

void HeaderMenu::open()
{
    // A closing slide may still be running, and its last step would hide the box.
    Tween::stopAll(m_box);
    m_box.setVisible(true);
    Tween::to(m_box, SLIDE, {{"scale", OPEN_SCALE}, {"y", 0}});

    const auto closeIfOutside = [this](const PointerEvent& move) {
        // Moves over the trigger count as inside, even where it lies outside the frame.
        if (move.target != &m_trigger && !m_frame.contains(m_frame.fromStage(move.position)))
            close();
    };
    m_watch = Stage::current().root().listen(Pointer::Move, this, closeIfOutside, {.capture = true});
}

void HeaderMenu::close()
{
    // Stopped first, so that further moves outside do not start the closing slide again.
    m_watch.stop();
    Tween::to(m_box, SLIDE, {{"scale", CLOSED_SCALE}, {"y", closedY()}}).then(this, [this] {
        m_box.setVisible(false);
    });
}
