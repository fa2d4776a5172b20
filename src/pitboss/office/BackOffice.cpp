/*
 * Runs the owner's part of the section: it registers the office screens by name, moves between
 * them and keeps the roster that they share. The section holds the history and shows the screens,
 * while m_screens finds the object behind a name. Entering marks the user as manager, switches the
 * purse to tokens, opens the home screen and then loads the players.
 */
#include "pitboss/office/BackOffice.h"

#include "pitboss/office/AdminHome.h"
#include "pitboss/office/AgentPosition.h"
#include "pitboss/office/InviteScreen.h"
#include "pitboss/office/InvitedPlayers.h"
#include "pitboss/office/LineEntry.h"
#include "pitboss/office/Maintenance.h"
#include "pitboss/office/PlayerLists.h"
#include "pitboss/office/TokenInventory.h"
#include "pitboss/office/WagerLists.h"
#include "pitboss/office/WeeklyReports.h"
#include "shell/sections/ZiruContainer.h"

namespace pitboss {

// The holder's name becomes the key, so one string serves both the section's GotoScreen() and the
// lookup here. The screen itself is made by the Lazy when it is first needed.
template <typename T>
void BackOffice::add(Clip& holder)
{
    m_screens.emplace(holder.objectName(),
                      Lazy<OfficeScreen>([this, &holder] { return new T(holder, *this); }));
}

BackOffice::BackOffice(ZiruContainer& section, const std::function<Clip&(const QString&)>& addScreen)
    : QObject(&section)
    , m_section(section)
    , m_roster(new Roster(this))
{
    add<AdminHome>(addScreen("AdminHome"));
    add<InviteDeleteScreen>(addScreen("AdminInviteDelete"));
    add<InviteScreen>(addScreen("AdminInvite"));
    add<DeletePlayers>(addScreen("AdminDelete"));
    add<InvitedPlayers>(addScreen("AdminInvitedPlayers"));
    add<PlayerList>(addScreen("AdminPlayers"));
    add<Maintenance>(addScreen("AdminMaintenance"));
    add<DailyFigures>(addScreen("AdminDailyFigures"));
    add<ActionByPlayer>(addScreen("AdminActionByPlayer"));
    add<OpenWagers>(addScreen("AdminOpenWagers"));
    add<AgentPosition>(addScreen("AdminAgentPosition"));
    add<LineEntry>(addScreen("AdminLineEntry"));
    add<DeleteWagers>(addScreen("AdminDeleteWagers"));
    add<TokenInventory>(addScreen("AdminTokenInventory"));
}

void BackOffice::begin(const std::function<void()>& onPlayers)
{
    auto& room = getMain().getUser().pitboss;
    if (!room)
        return;
    room->manager = true;
    getMain().showPurse(Purse::Tokens);
    // The home screen opens without waiting for the players; onPlayers is handed to the roster's
    // load.
    open("AdminHome");
    m_roster->loadPitbossPlayers(onPlayers);
}

void BackOffice::enterAtMaintenance()
{
    begin([this] {
        // The owner may have moved on while the players were loading, and is then left where he
        // is.
        if (m_section.currentScreen() != "AdminHome")
            return;
        m_section.GotoScreen("AdminMaintenance");
        static_cast<Maintenance&>(*m_screens.at("AdminMaintenance")).render();
    });
}

// The name must be one that the constructor added, as at() throws for others. Going back does not
// pass through here, so open() is not run again then.
void BackOffice::open(const QString& name)
{
    m_section.GotoScreen(name);
    m_screens.at(name)->open();
}

void BackOffice::goBack()
{
    m_section.GotoPreviousScreen();
}

bool BackOffice::stepBackWithinScreen()
{
    // The section can be showing a screen that is not the office's, hence find() and not at().
    const auto shown = m_screens.find(m_section.currentScreen());
    return shown != m_screens.end() && shown->second->stepBack();
}

OfficeScreen::OfficeScreen(Clip& holder, BackOffice& office)
    : Screen(holder.objectName(), holder, &office)
    , m_office(office)
{
}

// Unlike load(), this is not tied to m_load, so leaving the screen does not drop the reply. A
// callback that navigates must first check that its screen is still visible.
Call OfficeScreen::save(const RemoteAction& action, const QString& data)
{
    return Call(this, action, {{"data", data}}).loading(t("app-pitboss-saving", "Saving"));
}

} // namespace pitboss
