#pragma once

#include "pitboss/RoomSession.h"
#include "platform/View.h"
#include "shell/sections/Sections.h"

namespace pitboss {

class BackOffice;
class CreateScreen;
class MainScreen;
class PitbossPlayer;
class RoomList;

/// The section of the private rooms. A user is in one of three roles here: outside, the owner in his back
/// office, or a player in a room. Coming back to the main screen or the room list ends either role.
class Pitboss : public PitbossSection {
public:
    Pitboss();

    void takeMeIntoPitbossRoomList(bool reload) override;
    void takeMeIntoRoom(const QString& roomId) override;
    void takeMeIntoFigures(const QString& roomId) override;
    void takeMeIntoOpenWagers(const QString& roomId) override;
    void takeMeIntoAccountHistory(const QString& roomId);
    void takeMeToAdminMaintenance() override;

    void GotoPreviousScreen() override;

protected:
    void init() override;
    void InitScreens() override;
    void onClose() override { clearData(); }

private:
    void onPlayerPerspective();
    void onAdminPerspective();
    void onCreatePitboss();
    /// `then` is the entry operation of the player's view to follow, if any.
    void enterRoom(const QString& roomId, void (PitbossPlayer::*then)() = nullptr);
    void clearData();

    RoomSession* m_session;
    MainScreen* m_main = nullptr;
    BackOffice* m_office = nullptr;
    Lazy<CreateScreen> m_create;
    Lazy<RoomList> m_rooms;
    QPointer<ZiruContainer> m_player;
};

} // namespace pitboss
