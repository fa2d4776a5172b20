/*
 * Leads the user from screen to screen while a bet is made, and opens the bets that exist. A new
 * bet goes from its type to team mates and opponents; a personal one then goes on to referees and
 * the form, a sports one to the picker. Both ways meet in confirm(), which shows the confirmation.
 * Each step stores its part in m_draft before the next screen is filled from it. The constructor
 * only hands over makers for the larger screens, because their clips are not added until
 * InitScreens().
 */
#include "betafriend/BetAFriend.h"

#include "Utils/Buttons.h"
#include "betafriend/BetAFriendSports.h"
#include "betafriend/BetForm.h"
#include "betafriend/BetOnFriend.h"
#include "betafriend/Confirmation.h"
#include "betafriend/Invitation.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

namespace betafriend {
namespace {

bool onSocialNetwork()
{
    // An account without the link has no friends to fetch, so the callers then skip the request
    // and show the list as it is.
    return !getMain().getUser().facebookId.isEmpty();
}

} // namespace

// Building

template <typename T>
std::function<T*()> BetAFriend::maker(const QString& name)
{
    // The screen is looked up when the maker runs, not when it is created: the constructor calls
    // this before addScreen() has added a screen.
    return [this, name] { return new T(screen(name), this); };
}

std::function<ChoiceScreen*()>
BetAFriend::choiceMaker(const QString& name, const ChoiceScreen::Purpose& purpose, ChoiceHandler onChosen)
{
    // `purpose` is captured by reference, so it has to outlive the maker. The name and the member
    // pointer are copied.
    return [this, name, &purpose, onChosen] {
        auto* choice = new ChoiceScreen(screen(name), this, purpose);
        on(choice, &ChoiceScreen::chosen, this,
           [this, onChosen](const Friends& ticked) { (this->*onChosen)(ticked); });
        return choice;
    };
}

BetForm* BetAFriend::makeForm()
{
    auto* form = new BetForm(screen("PlaceBet"), this);
    on(form, &BetForm::filledIn, this, [this](const Proposition& proposition) { confirm(proposition); });
    return form;
}

Confirmation* BetAFriend::makeConfirmation()
{
    auto* confirmation = new Confirmation(screen("BetConfirmation"), this);
    on(confirmation, &Screen::betCreated, this, [this] {
        // A personal bet can be created without a picker ever having been opened, and the pointer
        // is then null.
        if (m_bafSports)
            m_bafSports->forgetPick();
    });
    return confirmation;
}

BetAFriend::BetAFriend()
    : m_friends(new ZiruFacebook(this))
    , m_mutualFriends(new ZiruFacebook(this))
    , m_chooseMy(choiceMaker("ChooseMy", ChoiceScreen::TEAM, &BetAFriend::onBAFMyTeamInvite))
    , m_chooseFriend(choiceMaker("ChooseFriend", ChoiceScreen::OPPONENTS, &BetAFriend::onBAFEnTeamInvite))
    , m_chooseRef(choiceMaker("ChooseRef", ChoiceScreen::REFEREES, &BetAFriend::onBAFRefTeamInvite))
    , m_form([this] { return makeForm(); })
    , m_confirmation([this] { return makeConfirmation(); })
    , m_invitation(maker<Invitation>("BetAFAccept"))
    , m_playerSchedule(maker<PlayerSchedule>("PlayerSchedule"))
    , m_refSchedule(maker<RefSchedule>("RefSchedule"))
    , m_betOnFriend(maker<BetOnFriend>("BetOnFriend"))
{
    // The lists arrive later than they are asked for. Each arrival fills its screen again,
    // replacing what was shown in the meantime.
    on(m_friends, &ZiruFacebook::complete, this, [this] { listTeamMates(); });
    on(m_mutualFriends, &ZiruFacebook::complete, this, [this] { listReferees(); });
}

void BetAFriend::init()
{
    BetAFriendSection::init();
    rootClip().setObjectName("BetAFriendContainer");
    InitScreens();
}

void BetAFriend::InitScreens()
{
    BetAFriendSection::InitScreens();
    // The names given to the makers and to GotoScreen() are the ones added here, so a new screen
    // needs its name in this list too.
    for (const char* name :
         {"InitScreen", "TypeScreen", "ChooseMy", "ChooseFriend", "ChooseRef", "PlaceBet", "BetConfirmation",
          "BetAFAccept", "PlayerSchedule", "RefSchedule", "BetOnFriend", "SportsWager"})
        addScreen(name);
    initStartScreen();
    initTypeScreen();
}

// The picker's mode leaves wagers uncharged, so it must not reach a section that is opened by a link.
void BetAFriend::onClose()
{
    getMain().getUser().tMode = MODE_SPORTS;
}

void BetAFriend::initStartScreen()
{
    const Clip& menu = screen("InitScreen").add("betafriend/InitScreen");
    onButton(menu.child("betAFriendBtn"), this, [this] {
        GotoScreen("TypeScreen");
        // Clears the odds left in the form by an earlier bet. ifMade() avoids building a form just
        // to reset it.
        if (BetForm* form = m_form.ifMade())
            form->resetOdds();
    });
    onButton(menu.child("PlayerScheduleBtn"), this,
             [this] { openSchedule("PlayerSchedule", m_playerSchedule); });
    onButton(menu.child("RefScheduleBtn"), this, [this] { takeMeToRefScreen(); });
    onButton(menu.child("betOnAFriendBtn"), this, [this] { openSchedule("BetOnFriend", m_betOnFriend); });
    initializeI18N(this, [&menu] {
        applyWording(menu, {{"betAFriendBtn", "app-betafriend-betafriend", "Bet A Friend", Upper},
                            {"betOnAFriendBtn", "app-betafriend-betonafriend", "Bet On A Friend", Upper},
                            {"PlayerScheduleBtn", "app-betafriend-player-sched", "PLAYER'S SCHEDULE", Upper},
                            {"RefScheduleBtn", "app-betafriend-ref-sched", "REFEREE SCHEDULE", Upper}});
    });
}

void BetAFriend::initTypeScreen()
{
    const Clip& menu = screen("TypeScreen").add("betafriend/TypeScreen");
    onButton(menu.child("PersonalButton"), this, [this] { showChooseFriends(BetType::Personal); });
    onButton(menu.child("SportsButton"), this, [this] { showChooseFriends(BetType::Sports); });
    initializeI18N(this, [&menu] {
        applyWording(menu, {{"txtTitle", "app-betafriend-betafriend", "Bet A Friend", Upper},
                            {"PersonalButton", "app-betafriend-presonal", "Personal", Upper},
                            {"SportsButton", "app-betafriend-sports", "Sports", Upper}});
    });
}

// Making a bet

void BetAFriend::showChooseFriends(BetType type)
{
    if (!getMain().checkOrAskUser())
        return;
    m_bafType = type;
    GotoScreen("ChooseMy");
    // Shows the friends loaded last at once; the request below lists them again when it completes.
    listTeamMates();
    if (onSocialNetwork())
        m_friends->getFriends(true);
}

void BetAFriend::listTeamMates()
{
    m_chooseMy->populateInviteFriends(m_friends->getFriendsArray());
}

void BetAFriend::onBAFMyTeamInvite(const Friends& team)
{
    m_draft.selectedTeam = team;
    GotoScreen("ChooseFriend");
    // A team mate cannot be an opponent: with friends A, B and C and the team B, the screen offers
    // A and C.
    m_chooseFriend->populateInviteFriends(without(m_friends->getFriendsArray(), team));
}

void BetAFriend::onBAFEnTeamInvite(const Friends& opponents)
{
    m_draft.selectedFriends = opponents;
    // A sports bet skips the referees and the form, since the pick itself becomes the proposition.
    if (m_bafType == BetType::Sports)
        return openPicker();
    GotoScreen("ChooseRef");
    listReferees();
    if (onSocialNetwork())
        m_mutualFriends->getMutualFriendsOfList(memberIds(opponents));
}

void BetAFriend::listReferees()
{
    // Nobody from either side may judge the bet. From the mutual friends A, B, C and D, with A in
    // the team and B as opponent, C and D are left.
    m_chooseRef->populateInviteFriends(
        without(without(m_mutualFriends->getFriendsArray(), m_draft.selectedTeam), m_draft.selectedFriends));
}

void BetAFriend::onBAFRefTeamInvite(const Friends& referees)
{
    m_draft.selectedRefs = referees;
    GotoScreen("PlaceBet");
    m_form->watchFields();
}

void BetAFriend::openPicker()
{
    GotoScreen("SportsWager");
    // Each visit by this way makes a new picker. The QPointer does not own it, and turns null when
    // the picker is destroyed.
    m_bafSports = make<BetAFriendSports>(*this, screen("SportsWager"));
    on(m_bafSports.data(), &BetAFriendSports::complete, this,
       [this](const sports::ZiruLineBet& pick) { confirm(Proposition::fromPick(pick)); });
}

void BetAFriend::confirm(const Proposition& proposition)
{
    // Tested before anything changes, so a bet that the user cannot afford leaves the draft and
    // the screen as they were.
    if (!affordsToCreate(proposition.terms(Team).risk))
        return;
    // Only a bet from the picker gets here, so m_bafSports is expected to exist. The picker is put
    // to rest and the section's own back button takes over; GotoPreviousScreen() reverses both.
    if (proposition.bafSelectedBet) {
        m_bafSports->deactivate();
        ActivatePrevButton();
    }
    m_draft.proposition = proposition;
    GotoScreen("BetConfirmation");
    m_confirmation->InitializeConfirmation(m_draft);
}

// Bets that exist

void BetAFriend::openSchedule(const QString& name, Lazy<Schedule>& schedule)
{
    // Shared by the three schedules. Their makers return different classes, which the
    // Lazy<Schedule> members hold as their common base.
    if (!getMain().checkOrAskUser())
        return;
    GotoScreen(name);
    schedule->open();
}

void BetAFriend::takeMeToRefScreen()
{
    openSchedule("RefSchedule", m_refSchedule);
}

void BetAFriend::InitFriendAccept(const QString& betId, Role role)
{
    Call(this, CasinoRemoteService::BET_GET, {{"id", betId}})
        .loading(t("app-betafriend-loading-bet", "Loading Bet"))
        .latest(m_betRequest)
        .send([this, role](const Reply& reply) {
            // The screen changes only once the reply is here, so the user stays where he was while
            // the bet loads.
            GotoScreen("BetAFAccept");
            m_invitation->show(FriendBet::fromJson(reply["bet"]), role);
        });
}

void BetAFriend::GotoPreviousScreen()
{
    // The user came to an invitation from outside, and has never seen the menu below it.
    if (currentScreen() == "BetAFAccept")
        BetAFriendSection::GotoPreviousScreen();
    BetAFriendSection::GotoPreviousScreen();
    // The step back may have closed the section, so that is asked first. On a return from the
    // confirmation to the picker, the back button is disabled again and the picker wakes up.
    if (!isClosed() && currentScreen() == "SportsWager") {
        DisablePrevButton();
        m_bafSports->reactivate();
    }
}

} // namespace betafriend
