#pragma once

#include "platform/Pointer.h"

#include <QList>
#include <QPointer>

class QQuickItem;

/// Turns the movements of one pointer, in stage units, into the events of the clips under it.
class PointerRouter {
public:
    explicit PointerRouter(Clip& root);

    /// The clip that would take a press there; the root when no other does.
    Clip& targetAt(QPointF position) const;

    void move(QPointF position);
    void press(QPointF position);
    void release(QPointF position);
    void wheel(QPointF position, double delta);
    /// The mouse left the window, or the finger the glass.
    void leave();
    /// The press under way has become a drag: its release will be no click.
    void cancelClick();
    /// Whether a press there leaves the keyboard focus alone.
    bool keepsFocusAt(QPointF position) const;

private:
    using Path = QList<QPointer<Clip>>;

    static Clip* search(QQuickItem& item, QPointF point);
    static Path pathTo(Clip& target);
    static void dispatch(PointerEvent event, const Path& path);
    void hover(const Path& path);

    Clip& m_root;
    QPointF m_position;
    Path m_hovered;
    Path m_pressed;
};
