/*
 * Leads the user through the contest screens. The constructor only stores factories; a screen
 * object is made on first use, entered in m_made and connected by the wire overload for its type.
 * From then on its signals decide where to go: the handlers switch screens first and then open or
 * load the target. Going back tells the screen that is left and the one that is reached.
 */
#include "fantasy/FantasySports.h"

#include "Utils/Buttons.h"
#include "fantasy/CreateScreen.h"
#include "fantasy/DetailsScreen.h"
#include "fantasy/HistoryScreen.h"
#include "fantasy/InviteScreen.h"
#include "fantasy/LineUpScreen.h"
#include "fantasy/LobbyScreen.h"
#include "fantasy/MyContests.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

namespace fantasy {

using enum Wording::Case;

// The returned function runs later, not in the constructor, where the clips do not exist yet.
// InitScreens must have added a screen of that name by then.
template <typename T>
std::function<T*()> FantasySports::maker(const QString& name)
{
    return [this, name] {
        auto* made = new T(screen(name), this);
        // The Lazy member knows the object by type, while GotoPreviousScreen has only the current
        // name to look it up by.
        m_made.insert(name, made);
        // The overload is picked by T at compile time, so each screen class needs one, even if it
        // is empty as for HistoryScreen.
        wire(*made);
        return made;
    };
}

FantasySports::FantasySports()
    : m_create(maker<CreateScreen>("CreateScreen"))
    , m_invite(maker<InviteScreen>("InviteScreen"))
    , m_lineUp(maker<LineUpScreen>("LineUpScreen"))
    , m_details(maker<DetailsScreen>("DetailsScreen"))
    , m_history(maker<HistoryScreen>("HistoryScreen"))
    , m_lobby(maker<LobbyScreen>("LobbyScreen"))
    , m_myContests(maker<MyContests>("MyContests"))
{
}

void FantasySports::init()
{
    FantasySection::init();
    rootClip().setObjectName("FantasySportsContainer");
    InitScreens();

    const auto showPurse = [] { getMain().showPurse(Purse::Tournament); };
    showPurse();
    on(&getMain(), &ZiruMain::signedIn, this, showPurse);
}

void FantasySports::InitScreens()
{
    FantasySection::InitScreens();
    // These names must match those given to maker in the constructor and those passed to
    // GotoScreen.
    for (const char* name : {"InitScreen", "CreateScreen", "InviteScreen", "LineUpScreen", "DetailsScreen",
                             "HistoryScreen", "LobbyScreen", "MyContests"})
        addScreen(name);
    initStartScreen();
}

void FantasySports::initStartScreen()
{
    Clip& start = screen("InitScreen").add("fantasy/InitScreen");
    onButton(start.child("ContestLobbyBtn"), this, [this] {
        GotoScreen("LobbyScreen");
        m_lobby->load();
    });
    onButton(start.child("ContestCreateBtn"), this, [this] {
        GotoScreen("CreateScreen");
        m_create->reset();
    });
    onButton(start.child("ContestMyBtn"), this, [this] { takeMeIntoResults(); });
    for (const char* name : {"MyTeamsBtn", "LeagueManageBtn", "LeagueCreateBtn", "LeagueJoinBtn"})
        disableButton(start.child(name));

    // The captured reference stands for the added clip, not for a local object, so it holds after
    // this method has returned.
    initializeI18N(this, [&start] {
        applyWording(start, {{"TitleText", "app-fantasy-sports", "Fantasy Sports", Upper},
                             {"DailyLabel", "app-fantasy-daily", "Daily Contests", Upper},
                             {"SeasonLabel", "app-fantasy-season", "Season Fantasy", Upper},
                             {"ContestLobbyBtn", "app-fantasy-contest-lobby", "Contest Lobby"},
                             {"ContestCreateBtn", "app-fantasy-contest-create", "Create Contest"},
                             {"ContestMyBtn", "app-fantasy-contest-my", "My Contests"},
                             {"MyTeamsBtn", "app-fantasy-my-teams", "My Teams"},
                             {"LeagueManageBtn", "app-fantasy-league-manage", "Manage League"},
                             {"LeagueCreateBtn", "app-fantasy-league-create", "Create League"},
                             {"LeagueJoinBtn", "app-fantasy-league-join", "Join League"}});
    });
}

void FantasySports::onClose()
{
    getMain().leavePurses({Purse::Tournament});
}

void FantasySports::takeMeIntoResults()
{
    if (!getMain().checkOrAskUser())
        return;
    // The list may already be in front; then the move is skipped, but the entries are loaded
    // afresh.
    if (currentScreen() != "MyContests")
        GotoScreen("MyContests");
    m_myContests->load();
}

void FantasySports::GotoPreviousScreen()
{
    // This has to come before the base call, which changes the current screen. The start screen
    // has no object in m_made, so the lookup gives null for it.
    if (Screen* left = m_made.value(currentScreen()))
        left->leave();
    FantasySection::GotoPreviousScreen();
    // Going back may have closed the section, in which case there is no screen to resume.
    if (Screen* reached = isClosed() ? nullptr : m_made.value(currentScreen()))
        reached->resume();
}

void FantasySports::showLineUpScreen(const FantasyContest& contest, std::shared_ptr<FantasyTeam> team)
{
    GotoScreen("LineUpScreen");
    m_lineUp->open(contest, std::move(team));
}

// A private contest goes from the form to the invite screen and back to saveContest; once it is
// created, the path leads on to the lineup.
void FantasySports::wire(CreateScreen& screen)
{
    on(&screen, &CreateScreen::friendsNeeded, this, [this](const FantasyContest& contest) {
        GotoScreen("InviteScreen");
        m_invite->open(contest);
    });
    on(&screen, &CreateScreen::created, this, [this](const FantasyContest& contest) {
        // Back from the lineup then leads to the start screen, not to the form.
        GotoPreviousScreen();
        showLineUpScreen(contest, std::make_shared<FantasyTeam>());
    });
}

void FantasySports::wire(InviteScreen& screen)
{
    on(&screen, &InviteScreen::friendsChosen, this,
       [this](const FantasyContest& contest, const QStringList& ids) {
           // The form is in front again before the save begins. A failed save thus leaves the user
           // there, and the step back in the created handler starts from the form, not from the
           // invite screen.
           GotoPreviousScreen();
           m_create->saveContest(contest, ids);
       });
}

void FantasySports::wire(LineUpScreen& screen)
{
    on(&screen, &LineUpScreen::finished, this, [this] { GotoPreviousScreen(); });
}

void FantasySports::wire(DetailsScreen& screen)
{
    // The team passed on is the details screen's own object, so the edits are made to that one.
    on(&screen, &DetailsScreen::editWanted, this, std::bind_front(&FantasySports::showLineUpScreen, this));
}

void FantasySports::wire(LobbyScreen& screen)
{
    // The lineup for a contest picked in the lobby starts from an empty team.
    on(&screen, &LobbyScreen::contestChosen, this,
       [this](const FantasyContest& contest) { showLineUpScreen(contest, std::make_shared<FantasyTeam>()); });
}

void FantasySports::wire(MyContests& screen)
{
    // The screen changes only once the details have arrived, so the list stays in front during the
    // wait.
    on(&screen, &MyContests::detailsLoaded, this, [this](const EntryDetails& details) {
        GotoScreen("DetailsScreen");
        m_details->renderDetails(details);
    });
    on(&screen, &MyContests::resultsWanted, this, [this] {
        GotoScreen("HistoryScreen");
        m_history->load();
    });
}

} // namespace fantasy
