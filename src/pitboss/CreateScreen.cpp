/*
 * Shows the form for a room's name, checks the name and asks the server to create the room. The
 * Start button and submitting the field lead to the same handler. A successful reply writes the
 * new room into the user's data first and then tells the section through the callback, provided
 * the screen still exists.
 */
#include "pitboss/CreateScreen.h"

#include "platform/InputField.h"

namespace pitboss {

namespace {

// Compared with QString::size(), which counts UTF-16 units, so some symbols take two. A name of
// exactly 25 passes.
constexpr int LONGEST_NAME = 25;

} // namespace

CreateScreen::CreateScreen(Clip& holder, QObject* owner, std::function<void()> onCreated)
    : Screen("Create", holder, owner)
    , m_onCreated(std::move(onCreated))
{
    label(wordings());
    onButton(child("StartBtn"), this, [this] { onCreatePitbossHandler(); });
    on(&child<InputField>("txtRoomName"), &InputField::submitted, this, [this] { onCreatePitbossHandler(); });
}

// Static, so that the instructions can label their picture of this form with the same words.
Wordings CreateScreen::wordings()
{
    return {{"txtText", "app-pitboss-create", "Create A Room", Wording::Upper},
            {"LabelText", "app-pitboss-room-name", "Room Name", Wording::Upper},
            {"StartBtn", "app-button-start", "Start", Wording::Upper}};
}

// Starts from the name of the user's room if he has one, and otherwise clears what was typed
// before.
void CreateScreen::open()
{
    const auto& room = getMain().getUser().pitboss;
    auto& field = child<InputField>("txtRoomName");
    field.setText(room ? room->name : QString());
    field.setFocused(true);
}

void CreateScreen::onCreatePitbossHandler()
{
    const QString name = text("txtRoomName").text();
    if (name.isEmpty())
        return getMain().showError(t("app-message-name-empty", "Name is empty!"));
    if (name.size() > LONGEST_NAME)
        return getMain().showError(t("app-message-name-to-long", "Name is too long!"));
    // No overlay keeps a second tap away.
    if (m_creating.active())
        return;

    // The room is the user's even if he has left the section by then.
    Call(&getMain(), CasinoRemoteService::PITBOSS_CREATE, {{"name", name}})
        .latest(m_creating)
        .send([name, screen = Owner(this), onCreated = m_onCreated](const Reply& reply) {
            // The call belongs to the main object, so this can run after the screen is gone. That
            // is why the name and the callback are captured as copies, and why the callback, which
            // works on the section, runs only while the screen is alive.
            getMain().getUser().pitboss = PitbossInfo{name, reply["pitboss"]["next"].text()};
            if (screen.alive())
                onCreated();
        });
}

} // namespace pitboss
