/*
 * Finds the frontmost clip under a point and sends each event along the path from it to the root.
 * The press path is kept until the release, to tell whether the two make a click, and the last
 * hover path is kept to tell which clips were entered or left. Listeners may delete clips or
 * change the scene at any step, so paths hold guarded pointers and are looked up again where that
 * matters.
 */
#include "platform/PointerRouter.h"

#include "platform/Clip.h"

PointerRouter::PointerRouter(Clip& root)
    : m_root(root)
{
}

// Goes depth first with the point in the item's own coordinates. Children are tried before the
// item itself, so the innermost clip in front wins.
Clip* PointerRouter::search(QQuickItem& item, QPointF point)
{
    if (item.clip() && !item.boundingRect().contains(point))
        return nullptr;

    auto* clip = qobject_cast<Clip*>(&item);
    // An item that is no clip can't be a target, but its children are still searched. A clip with
    // m_mouseChildren off stands in for everything inside it.
    if (!clip || clip->m_mouseChildren) {
        QList<QQuickItem*> children = item.childItems();
        children.removeIf([](const QQuickItem* child) { return !child->isVisible(); });
        // Equal z keeps the child order, in which later siblings are painted on top. Walking the
        // sorted list backwards therefore meets the frontmost child first.
        std::stable_sort(children.begin(), children.end(),
                         [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
        for (auto child = children.crbegin(); child != children.crend(); ++child) {
            // An item scaled to nothing has no inverse, and no area to hit.
            bool invertible = false;
            const QTransform toChild = (*child)->itemTransform(&item, nullptr).inverted(&invertible);
            if (Clip* found = invertible ? search(**child, toChild.map(point)) : nullptr)
                return found;
        }
    }
    return clip && clip->takesPointerAt(point) && !isRetired(clip) ? clip : nullptr;
}

Clip& PointerRouter::targetAt(QPointF position) const
{
    Clip* found = search(m_root, position);
    return found ? *found : m_root;
}

// The target first, the root last.
PointerRouter::Path PointerRouter::pathTo(Clip& target)
{
    Path path;
    for (QQuickItem* item = &target; item; item = item->parentItem()) {
        if (auto* clip = qobject_cast<Clip*>(item))
            path.append(clip);
    }
    return path;
}

void PointerRouter::dispatch(PointerEvent event, const Path& path)
{
    const auto visit = [&](Clip* clip, bool capture) {
        // Read again for each clip, because an earlier listener may have deleted the target; the
        // guarded pointer is then null instead of dangling.
        event.target = path.first();
        if (clip && !event.stopped)
            clip->deliver(event, capture);
    };
    for (auto clip = path.rbegin(); clip != path.rend(); ++clip)
        visit(*clip, true);
    for (const QPointer<Clip>& clip : path)
        visit(clip, false);
}

void PointerRouter::hover(const Path& path)
{
    // The new path is stored before any listener runs, so a nested call compares against it and
    // does not repeat the same crossings.
    const Path before = std::exchange(m_hovered, path);
    const auto cross = [this](Clip& clip, bool entering) {
        PointerEvent event{entering ? Pointer::RollOver : Pointer::RollOut, m_position, &clip};
        clip.setHovered(entering);
        clip.deliver(event, false);
    };
    // Clips on both paths hear nothing. Going from button, panel, root to label, panel, root rolls
    // out of the button and over the label only. Leaving runs from the inside out, entering from
    // the outside in.
    for (const QPointer<Clip>& clip : before) {
        if (clip && !path.contains(clip))
            cross(*clip, false);
    }
    for (auto clip = path.rbegin(); clip != path.rend(); ++clip) {
        if (*clip && !before.contains(*clip))
            cross(**clip, true);
    }
}

void PointerRouter::move(QPointF position)
{
    m_position = position;
    const Path path = pathTo(targetAt(position));
    hover(path);
    dispatch({Pointer::Move, position}, path);
}

void PointerRouter::press(QPointF position)
{
    cancelClick();
    const Path path = pathTo(targetAt(position));
    m_pressed = path;
    for (const QPointer<Clip>& clip : path)
        clip->setPressed(true);
    dispatch({Pointer::Press, position}, path);
}

void PointerRouter::release(QPointF position)
{
    m_position = position;
    const Path path = pathTo(targetAt(position));
    dispatch({Pointer::Release, position}, path);

    // Decided after the release was delivered, since a listener may have cancelled the click or
    // deleted the target. Two deleted targets would compare equal as null, hence the test of
    // path.first().
    const bool clicked = !m_pressed.isEmpty() && path.first() && m_pressed.first() == path.first();
    cancelClick();
    if (clicked)
        dispatch({Pointer::Click, position}, path);
    // The listeners may have moved or removed what was under the pointer, so the target is looked
    // up anew.
    hover(pathTo(targetAt(position)));
}

void PointerRouter::wheel(QPointF position, double delta)
{
    dispatch({Pointer::Wheel, position, nullptr, delta}, pathTo(targetAt(position)));
}

void PointerRouter::leave()
{
    hover({});
}

void PointerRouter::cancelClick()
{
    for (const QPointer<Clip>& clip : std::exchange(m_pressed, {})) {
        if (clip)
            clip->setPressed(false);
    }
}

bool PointerRouter::keepsFocusAt(QPointF position) const
{
    return std::ranges::any_of(pathTo(targetAt(position)),
                               [](const Clip* clip) { return clip->m_keepsFocus; });
}
