/*
 * Ties the screens of the private rooms together and moves the user between them. InitScreens adds
 * the screens and connects the main screen's buttons to the three roles. Every way into a room
 * goes through enterRoom, which waits for the session before it builds the player's view. Stepping
 * back to the main screen or the room list, or closing the section, ends the session and gives up
 * the room's purses.
 */
#include "pitboss/Pitboss.h"

#include "pitboss/CreateScreen.h"
#include "pitboss/MainScreen.h"
#include "pitboss/RoomList.h"
#include "pitboss/office/BackOffice.h"
#include "pitboss/room/PitbossPlayer.h"

namespace pitboss {

Pitboss::Pitboss()
    : m_session(new RoomSession(this))
    , m_create([this] {
        // Built on first use, because the screen it sits on is only added in InitScreens.
        return new CreateScreen(screen("Create"), this, [this] {
            // Opening the main screen again updates its buttons now that the user has a room. The
            // step back follows only if he is still on the form, or it would take him off another
            // screen.
            m_main->open();
            if (currentScreen() == "Create")
                GotoPreviousScreen();
        });
    })
    , m_rooms([this] {
        return new RoomList(screen("RoomSelect"), this, [this](const QString& id) { enterRoom(id); });
    })
{
}

void Pitboss::init()
{
    PitbossSection::init();
    InitScreens();
}

void Pitboss::InitScreens()
{
    PitbossSection::InitScreens();
    m_main = new MainScreen(addScreen("Main"), this);
    addScreen("Create");
    // The back office adds its screens through this callback. It has to exist before any step
    // back, since GotoPreviousScreen asks it first.
    m_office = new BackOffice(*this, [this](const QString& name) -> Clip& { return addScreen(name); });
    addScreen("RoomSelect");
    addScreen("Room");

    m_main->onRole("CreateRoomBtn", [this] { onCreatePitboss(); });
    m_main->onRole("AdminBtn", [this] { onAdminPerspective(); });
    m_main->onRole("PlayerBtn", [this] { onPlayerPerspective(); });
    m_main->open();
}

void Pitboss::onPlayerPerspective()
{
    // Coming in by the button fetches the list anew, even when one is kept.
    takeMeIntoPitbossRoomList(true);
}

void Pitboss::onAdminPerspective()
{
    m_office->enter();
}

void Pitboss::onCreatePitboss()
{
    GotoScreen("Create");
    m_create->open();
}

void Pitboss::takeMeIntoPitbossRoomList(bool reload)
{
    GotoScreen("RoomSelect");
    m_rooms->show(reload);
}

void Pitboss::takeMeIntoRoom(const QString& roomId)
{
    enterRoom(roomId);
}

void Pitboss::takeMeIntoFigures(const QString& roomId)
{
    enterRoom(roomId, &PitbossPlayer::takeMeIntoFigures);
}

void Pitboss::takeMeIntoOpenWagers(const QString& roomId)
{
    enterRoom(roomId, &PitbossPlayer::takeMeIntoOpenWager);
}

void Pitboss::takeMeIntoAccountHistory(const QString& roomId)
{
    enterRoom(roomId, &PitbossPlayer::takeMeIntoAccountHistory);
}

void Pitboss::takeMeToAdminMaintenance()
{
    m_office->enterAtMaintenance();
}

void Pitboss::enterRoom(const QString& roomId, void (PitbossPlayer::*then)())
{
    // The old view is closed only once the session has been entered, so until then it stays in
    // place.
    m_session->enter(roomId, [this, then] {
        if (m_player)
            m_player->close();
        GotoScreen("Room");
        auto* player = make<PitbossPlayer>(*this, screen("Room"));
        m_player = player;
        // Called through the local pointer, as m_player only knows the base type.
        if (then)
            (player->*then)();
    });
}

void Pitboss::GotoPreviousScreen()
{
    // The office may use up the step within its own screen, and then neither the screen nor the
    // role changes.
    if (m_office->stepBackWithinScreen())
        return;
    PitbossSection::GotoPreviousScreen();
    // The base call can close the section, and onClose has then already cleared the data.
    if (!isClosed() && (currentScreen() == "Main" || currentScreen() == "RoomSelect"))
        clearData();
}

void Pitboss::clearData()
{
    m_session->leave();
    if (auto& ownRoom = getMain().getUser().pitboss)
        ownRoom->manager = false;
    getMain().leavePurses({Purse::Room, Purse::Tokens});
}

} // namespace pitboss
