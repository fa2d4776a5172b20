/*
 * Drives a button's look by jumping to or playing labelled frames of its clip. Roll and release
 * events, enabling and selection lead to showDefault(), which picks a hover or resting look;
 * onFrame() ends a running transition at its end marker. m_state names the look or transition now
 * shown, and the next step depends on it, so frames are changed only through stopAt() and play(),
 * which set both together.
 */
#include "Utils/SimpleClipButton.h"

#include "Utils/DynamicText.h"
#include "platform/TextField.h"

// The labels between one resting look and the hover look.
struct SimpleClipButton::Transitions {
    QString rest;
    QString toHover;
    QString toHoverEnd;
    QString toRest;
    QString toRestEnd;

    static const std::array<Transitions, 2>& both()
    {
        // Off comes first, because showDefault() uses m_selected as the index.
        static const std::array<Transitions, 2> sides{{
            {"_off", "_off_to_hover", "_goto_hover_off", "_hover_to_off", "_goto_off"},
            {"_on", "_on_to_hover", "_goto_hover_on", "_hover_to_on", "_goto_on"},
        }};
        return sides;
    }
};

SimpleClipButton::SimpleClipButton(QQuickItem* parent)
    : Clip(parent)
{
    setMouseChildren(false);
    setHandCursor(true);

    const auto follow = [this] {
        if (isEnabled())
            showDefault();
    };
    listen(Pointer::RollOver, this, follow);
    listen(Pointer::RollOut, this, follow);
    listen(Pointer::Release, this, follow);
    listen(Pointer::Press, this, [this] {
        // Frame 1 is the fallback for a missing "_on", so art without such labels keeps its look
        // on a press.
        if (frameFor("_push") > 1)
            stopAt("_push");
    });
    onClick(this, [this] { onOwnClick(); });

    connect(this, &Clip::frameChanged, this, &SimpleClipButton::onFrame);
    connect(this, &QQuickItem::enabledChanged, this, [this] {
        if (!isEnabled() && frameOf("_disabled"))
            stopAt("_disabled");
        else
            showDefault();
        setHandCursor(m_state != "_disabled");
    });
}

void SimpleClipButton::componentComplete()
{
    Clip::componentComplete();
    if (Clip* area = find("mcHit")) {
        area->setVisible(false);
        setHitTest([this, area](QPointF point) { return area->contains(area->mapFromItem(this, point)); });
    }
    // Missing labels both count as frame 1, so plain art does not turn this on.
    autoSelect = autoSelect || frameFor("_on") != frameFor("_off");
    setText(m_text);
}

void SimpleClipButton::formGroup(const Group& buttons)
{
    for (const QPointer<SimpleClipButton>& button : buttons)
        button->m_group = buttons;
}

void SimpleClipButton::setText(const QString& text)
{
    m_text = text;
    if (auto* field = dynamic_cast<TextField*>(find("txtText")))
        Utils::setDynamicText(*field, text);
    emit textChanged();
}

void SimpleClipButton::setSelected(bool selected)
{
    if (std::exchange(m_selected, selected) != selected)
        emit selectedChanged();
    // The others are passed false, which deselects nobody else, so the calls go only one level
    // deep.
    for (const QPointer<SimpleClipButton>& other : std::as_const(m_group)) {
        if (selected && other && other != this)
            other->setSelected(false);
    }
    if (!hovered())
        showDefault();
}

void SimpleClipButton::onOwnClick()
{
    // A lone button toggles. A group member can only be turned on, unless autoDeselect lets
    // another click turn it off.
    if (autoSelect)
        setSelected(m_group.isEmpty() || autoDeselect ? !m_selected : true);
    showDefault();
}

// Gives the frame to show for a label, or 0 when there is none. With only "_on" labelled, at frame
// 5, "_push" gives 5 and "_off" gives 1.
int SimpleClipButton::frameFor(const QString& label) const
{
    if (const int own = frameOf(label))
        return own;
    if (label == "_push")
        return frameFor(frameOf("_unhover") ? "_unhover" : "_on");
    return label == "_off" || label == "_on" ? 1 : 0;
}

void SimpleClipButton::showDefault()
{
    if (hovered() && m_selected && frameOf("_unhover"))
        stopAt("_unhover");
    else if (hovered() && frameOf("_hover"))
        showHover();
    else
        showResting(Transitions::both()[m_selected]);
}

void SimpleClipButton::showResting(const Transitions& side)
{
    // Already there or on the way; going on would cut the running transition short.
    if (m_state == side.rest || m_state == side.toRest)
        return;
    // Only this side's own transition is turned round. If the selection changed midway, the look
    // jumps to the new resting frame.
    if (frameOf(side.toRest) && m_state == side.toHover)
        reverseInto(side.toRest, side.toRestEnd);
    else if (frameOf(side.toRest) && m_state == "_hover")
        play(side.toRest, frameOf(side.toRest));
    else
        stopAt(side.rest);
}

void SimpleClipButton::showHover()
{
    for (const Transitions& side : Transitions::both()) {
        if (m_state == side.toHover)
            return;
        if (frameOf(side.toHover) && m_state == side.toRest)
            return reverseInto(side.toHover, side.toHoverEnd);
        if (frameOf(side.toHover) && m_state == side.rest)
            return play(side.toHover, frameOf(side.toHover));
    }
    stopAt("_hover");
}

void SimpleClipButton::stopAt(const QString& label)
{
    m_state = label;
    gotoAndStop(frameFor(label));
}

void SimpleClipButton::play(const QString& transition, int frame)
{
    m_state = transition;
    gotoAndPlay(frame);
}

// Goes on from the frame of the mirrored transition that shows the same picture.
void SimpleClipButton::reverseInto(const QString& transition, const QString& endMarker)
{
    // With "_off_to_hover" at 10, "_hover_to_off" at 21 and "_goto_off" at 31, leaving at frame 13
    // gives 31 + 10 - 13 - 1 = 27. That is three before the last frame, 30, just as 13 is three
    // after the first.
    play(transition, frameOf(endMarker) + frameOf(m_state) - frame() - 1);
}

void SimpleClipButton::onFrame()
{
    for (const Transitions& side : Transitions::both()) {
        if (frame() == frameOf(side.toHoverEnd))
            stopAt("_hover");
        else if (frame() == frameOf(side.toRestEnd))
            stopAt(side.rest);
    }
}
