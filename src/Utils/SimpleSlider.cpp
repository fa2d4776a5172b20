/*
 * Scrolls a content clip inside a clipping wrapper and keeps the bar's thumb in step. The offset
 * is not stored: it is the content's negated y, and wheel, arrows and drags all end in goTop(),
 * which clamps it, moves both parts and emits change. attachTo() must come before setWindowSize(),
 * which needs the wrapper, and updateHeight() after both sizes are set, because it works from
 * them.
 */
#include "Utils/SimpleSlider.h"

#include "platform/Clock.h"
#include "platform/Stage.h"

namespace {

constexpr qreal SHORTEST_THUMB = 44;
constexpr qreal WHEEL_DELTA_PER_STEP = 3;
// A touch that lasts longer or moves further is scrolling, and taps nothing.
constexpr Millis LONGEST_TAP = 500ms;
constexpr qreal TAP_SLACK = 12;

} // namespace

void SimpleSlider::componentComplete()
{
    Clip::componentComplete();
    m_thumb = &child("mcSliderElement");
    m_track = find("mcSliderBG");
    m_sliderTop = m_thumb->y();
    // Arrows count only as a pair and with a track; the thumb then starts below the upper one.
    if (m_track && find("mcSliderUp") && find("mcSliderDown")) {
        m_up = &child("mcSliderUp");
        m_down = &child("mcSliderDown");
        m_sliderTop = m_up->y() + m_up->height();
        for (const auto& [arrow, steps] : {std::pair(m_up, -1), std::pair(m_down, 1)}) {
            arrow->setHandCursor(true);
            arrow->onClick(this, [this, steps = steps] { stepBy(steps); });
        }
    }
    m_thumb->setHandCursor(true);
    m_thumb->listen(Pointer::Press, this,
                    [this](const PointerEvent& event) { beginThumbDrag(event.position); });
    setSliderHeight((m_track ? m_track : m_thumb)->height());
    showBar(false);
}

void SimpleSlider::attachTo(Clip& content, qreal width, qreal height, qreal step)
{
    m_content = &content;
    m_stepSize = step;
    // The wrapper takes over the content's place and stacking, and the content moves to its
    // origin, so that its y holds the scroll offset alone.
    m_wrapper = new Clip(content.parentItem());
    m_wrapper->setPosition(content.position());
    m_wrapper->setClip(true);
    m_wrapper->stackBefore(&content);
    content.setParentItem(m_wrapper);
    content.setPosition({});
    setWindowSize({width, height});

    m_wrapper->listen(Pointer::Wheel, this, [this](const PointerEvent& event) {
        stepBy(-event.wheelDelta / WHEEL_DELTA_PER_STEP);
    });
    m_wrapper->listen(Pointer::Press, this,
                      [this](const PointerEvent& event) { beginContentDrag(event.position); },
                      {.capture = true});
}

void SimpleSlider::setWindowSize(QSizeF size)
{
    m_window = size;
    m_wrapper->setSize(size);
}

void SimpleSlider::detach()
{
    m_dragMove.stop();
    m_dragEnd.stop();
    if (!m_wrapper || !m_content)
        return;
    // Handed back before the wrapper is removed, so the content does not go with it.
    m_content->setParentItem(m_wrapper->parentItem());
    m_content->setPosition(m_wrapper->position());
    m_wrapper->remove();
    m_content = nullptr;
}

void SimpleSlider::setSliderHeight(qreal length)
{
    setHeight(length);
    m_sliderHeight = length;
    if (m_track)
        m_track->setHeight(length);
    if (m_up) {
        // A length of 200 with two 20-high arrows leaves 160 for the thumb.
        m_sliderHeight = std::floor(length - m_up->height() - m_down->height());
        m_down->setY(length - m_down->height());
    }
}

void SimpleSlider::updateHeight(qreal contentHeight)
{
    m_contentHeight = contentHeight;
    showBar(scrolls());
    if (scrolls() && !m_track) {
        // With a bar of 200 and a window of 200, content of 800 gives a thumb of 50; content of
        // 2000 would give 20, which is raised to 44.
        const qreal proportional = m_sliderHeight * m_window.height() / contentHeight;
        m_thumb->setHeight(std::min(std::max(proportional, SHORTEST_THUMB), m_sliderHeight));
    }
    // Clamps the old offset to the new range and emits change even if nothing moved, which RowList
    // needs to make its rows.
    goTop(offset());
}

void SimpleSlider::goTop(qreal offset)
{
    if (!m_content)
        return;
    offset = std::clamp<qreal>(offset, 0, scrollRange());
    m_content->setY(-offset);
    m_thumb->setY(m_sliderTop + (scrolls() ? thumbTravel() * offset / scrollRange() : 0));
    emit change();
}

qreal SimpleSlider::offset() const
{
    return m_content ? -m_content->y() : 0;
}

qreal SimpleSlider::thumbTravel() const
{
    return std::max<qreal>(m_sliderHeight - std::floor(m_thumb->height()), 0);
}

void SimpleSlider::showBar(bool shown)
{
    for (Clip* part : {m_thumb, m_track, m_up, m_down}) {
        if (part)
            part->setVisible(shown);
    }
}

void SimpleSlider::stepBy(qreal steps)
{
    if (scrolls())
        goTop(offset() + steps * m_stepSize);
}

void SimpleSlider::beginContentDrag(QPointF start)
{
    if (!scrolls())
        return;
    // Measured from the offset at the press, so rounding does not add up. From 100, a pull of 30
    // upwards gives 130 and cancels the click.
    const auto onMove = [this, from = offset()](qreal distance) {
        if (std::abs(distance) > TAP_SLACK)
            Stage::current().pointer().cancelClick();
        goTop(std::round(from - distance));
    };
    follow(start, onMove, [began = uptime()] {
        if (uptime() - began > LONGEST_TAP)
            Stage::current().pointer().cancelClick();
    });
}

void SimpleSlider::beginThumbDrag(QPointF start)
{
    follow(start, [this, from = offset()](qreal distance) {
        // With 150 of travel for a range of 600, moving the thumb by 10 scrolls 40. No travel
        // means nothing to divide by.
        if (thumbTravel() > 0)
            goTop(std::round(from + distance * scrollRange() / thumbTravel()));
    });
}

// Reports how far down the pointer has moved from `start`, wherever it goes, until it is released.
void SimpleSlider::follow(QPointF start, std::function<void(qreal)> onMove, std::function<void()> onEnd)
{
    Clip& root = Stage::current().root();
    const ListenOptions first{.capture = true, .priority = 1};
    const auto move = [this, start, onMove = std::move(onMove)](const PointerEvent& event) {
        // Both points are converted, so the distance is in the slider's own units even when the
        // app is zoomed.
        onMove(fromStage(event.position).y() - fromStage(start).y());
    };
    const auto end = [this, onEnd = std::move(onEnd)] {
        m_dragMove.stop();
        m_dragEnd.stop();
        if (onEnd)
            onEnd();
    };
    m_dragMove = root.listen(Pointer::Move, this, move, first);
    m_dragEnd = root.listen(Pointer::Release, this, end, first);
}
