#pragma once

#include "platform/Clip.h"

/// A menu that slides out of the header when the pointer or a finger comes over its trigger, and back in on
/// the first move outside its frame.
class HeaderMenu : public QObject {
public:
    HeaderMenu(Clip& menu, Clip& trigger, Clip& box, QObject* owner);

private:
    void open();
    void close();
    qreal closedY() const;

    Clip& m_trigger;
    Clip& m_frame;
    Clip& m_box;
    Handle m_watch;
};
