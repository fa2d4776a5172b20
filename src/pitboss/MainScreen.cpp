/*
 * Offers the three roles and keeps their buttons in step with the user's state, both when the
 * screen opens and when the main object reports a connection.
 */
#include "pitboss/MainScreen.h"

#include "pitboss/InstructionsBox.h"

namespace pitboss {

MainScreen::MainScreen(Clip& holder, QObject* owner)
    : Screen("Main", holder, owner)
{
    label({{"TitleText", "app-pitboss-rooms", "Private Rooms", Wording::Upper},
           {"CreateRoomBtn", "app-pitboss-create", "Create A Room", Wording::Upper},
           {"AdminBtn", "app-pitboss-admin", "Dad ozur login", Wording::Upper},
           {"PlayerBtn", "app-pitboss-player", "Player login", Wording::Upper}});
    on(&getMain(), &ZiruMain::connected, this, [this] { onUserStatusChanged(); });
}

// The sign-in is checked at each press, not when the handler is attached. A press that fails the
// check is dropped here and not repeated later.
void MainScreen::onRole(const QString& button, const std::function<void()>& action)
{
    onButton(child(button), this, [action] {
        if (getMain().checkOrAskUser())
            action();
    });
}

void MainScreen::open()
{
    onUserStatusChanged();
    if (InstructionsBox::isDue())
        new InstructionsBox(clip(), this);
}

void MainScreen::onUserStatusChanged()
{
    const UserInfo& user = getMain().getUser();
    // Signed out, both buttons stay enabled, so that a press can lead to the sign-in box. Signed
    // in, exactly one of the two is enabled, depending on whether the user has a room.
    setButtonEnabled(child("CreateRoomBtn"), !user.signedIn() || !user.pitboss);
    setButtonEnabled(child("AdminBtn"), !user.signedIn() || user.pitboss);
}

} // namespace pitboss
