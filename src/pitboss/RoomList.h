#pragma once

#include "pitboss/Screen.h"

namespace pitboss {

/// The rooms that the user may enter.
class RoomList : public Screen {
public:
    RoomList(Clip& holder, QObject* owner, std::function<void(const QString& roomId)> onEnter);

    /// Unless told to reload, it shows the list that the user last had, in whichever visit of the section.
    void show(bool reload);

private:
    void renderPlayerRooms();

    std::function<void(const QString&)> m_onEnter;
};

} // namespace pitboss
