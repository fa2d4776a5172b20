#pragma once

#include "platform/Owner.h"

class Json;

namespace pitboss {

/// A player's stay in a room, and the guard that takes him out shortly before the room's week ends.
class RoomSession : public QObject {
public:
    using QObject::QObject;

    /// When `onEntered` runs, the room is the user's current one and the header shows its purse.
    void enter(const QString& roomId, const std::function<void()>& onEntered);
    /// Also gives up an entry that is still under way.
    void leave();

private:
    void onRoomEntered(const QString& roomId, const Json& reply);
    void onTimerTickFunction();

    Handle m_entering;
    Handle m_timer;
    /// The warning has been given during this stay.
    bool m_alarmed = false;
};

} // namespace pitboss
