/*
 * Steers the sports section from the choice of a wager to the screen where it is placed.
 * InitScreens() registers the pages and, once the leagues are known, ReadyScreens() wires them; an
 * entry from outside that comes earlier is kept until then. The choices gather in members such as
 * m_betType, m_teaserData and m_trnLeagueSelection, which openLeagues() and openSchoolSport() read
 * when they create the bet controller, so these must be set first. Handlers on the pages belong to
 * m_wiring, which is replaced whenever the screens are set up again.
 */
#include "sports/Sports.h"

#include "Bets/SchoolScreens.h"
#include "Utils/Buttons.h"
#include "Utils/DynamicText.h"
#include "platform/TextField.h"
#include "shell/AppSetup.h"
#include "shell/Call.h"
#include "shell/LeagueCache.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"
#include "sports/LeagueList.h"
#include "sports/Menus.h"
#include "sports/SoccerList.h"
#include "sports/SportChoice.h"
#include "sports/Tiles.h"

namespace sports {
namespace {

// Used to switch the teaser button on or off for a tournament's league.
bool hasTeasers(const LeagueSelection& league)
{
    return league.SportID == SPORT_FOOTBALL || league.SportID == SPORT_BASKETBALL;
}

} // namespace

Sports::Sports(SectionMode mode)
    : m_mode(mode)
{
}

// A nested section lives inside another one's holder. Going back from its first screen therefore
// leaves the user's mode and the tournament purse as they are.
Sports::Sports(ZiruContainer& parent, Clip& holder, SectionMode mode)
    : SportsSection(parent, holder)
    , m_mode(mode)
    , m_nested(true)
{
}

// Building

void Sports::init()
{
    SportsSection::init();
    create();
}

void Sports::create()
{
    BaseMC =
        &rootClip().add(m_mode == MODE_TOURNAMENT ? "sports/TournamentsContainer" : "sports/SportsContainer");
    InitScreens();
}

void Sports::InitScreens()
{
    SportsSection::InitScreens();
    // The new object is in place before the old one is retired. The handlers and choice screens
    // made with the old one belong to it, so setting up again does not leave two handlers on one
    // button.
    retire(std::exchange(m_wiring, new QObject(this)));
    for (const char* name :
         {"BetSelection", "SportsSelection", "LeagueListScreen", "TeaserTypeListScreen",
          "LeagueListScreenSoccer", "TRNLeagues", "HSSports", "BetContainer", "AllHorses"}) {
        // The tournament and sports containers share this list of names, so a page that is not
        // found is passed over.
        if (Clip* page = BaseMC->child("AllSports").find(name)) {
            screens().add(*page);
            page->setVisible(false);
        }
    }
    // With the leagues at hand the screens are ready before this returns. Otherwise the rest waits
    // for the reply, and the entries must go through waitsUntilReady().
    if (getMain().leagues().loaded())
        ReadyScreens();
    else
        getMain().leagues().getKnownProSports(m_wiring, [this] { ReadyScreens(); });
}

void Sports::ReadyScreens()
{
    m_ready = true;
    InitBetSelection();
    InitChoiceScreens();
    getMain().getUser().tMode = m_mode;
    if (m_mode == MODE_TOURNAMENT) {
        InitTRNLeagues(screen("TRNLeagues"), getMain().leagues().tournaments(), m_wiring,
                       [this](const LeagueSelection& league) { SelectTRNLeague(league); });
        getMain().showPurse(Purse::Tournament);
    }
    // The tournament mode starts at the list of tournaments, since the wager menu needs a league
    // from it.
    screens().restartAt(getScreenIndex(m_mode == MODE_TOURNAMENT ? "TRNLeagues" : "BetSelection"));
    // The stored entry is taken out before it runs, so it runs once and the member is free for
    // another. It comes last because it moves between screens that must be wired by now.
    if (m_onReady)
        std::exchange(m_onReady, {})();
}

void Sports::InitBetSelection()
{
    const Clip& menu = screen("BetSelection");
    onButton(menu.child("StraightWagerBtn"), m_wiring, [this] { doSelectBet(BetKind::Straight); });
    onButton(menu.child("ParlayBtn"), m_wiring, [this] { doSelectBet(BetKind::Parlay); });
    onButton(menu.child("TeaserBtn"), m_wiring, [this] { doSelectBet(BetKind::Teaser); });
    onButton(menu.child("HorsesBtn"), m_wiring, [this] { takeMeToHorses({}, {}); });
    // Horses are not offered in tournament mode.
    setButtonEnabled(menu.child("HorsesBtn"), m_mode != MODE_TOURNAMENT);
    disableButton(menu.child("ReversesBtn"));
    disableButton(menu.child("FuturesBtn"));
    initializeI18N(m_wiring, [this, &menu] {
        Utils::setDynamicText(menu.text("TitleText"), menuTitle());
        fillBetKindTexts(menu);
    });
}

// With a chosen league named "Cup", the title reads "TOURNAMENTS - CUP" in English; without one it
// is just the section's name.
QString Sports::menuTitle() const
{
    if (m_trnLeagueSelection)
        return tU("app-main-tournaments", "Tournaments") + " - " + m_trnLeagueSelection->League.toUpper();
    return tU("app-main-sports", "Sports");
}

// The three choice screens are owned by m_wiring and so are replaced along with it. Their signals
// carry the choice here, where the next screen is decided.
void Sports::InitChoiceScreens()
{
    const Json& config = getMain().leagues().proLeagues();

    m_sportChoice = new SportChoice(screen("SportsSelection"), config, m_wiring);
    on(m_sportChoice, &SportChoice::submitted, this,
       [this](const QStringList& entries) { SubmitSportSelection(entries); });
    on(m_sportChoice, &SportChoice::soccerChosen, this, [this] { openSinglePage(SPORT_SOCCER); });
    on(m_sportChoice, &SportChoice::schoolChosen, this,
       [this](bool highSchool) { doHighSchools(highSchool); });

    m_leagueList = new LeagueList(screen("LeagueListScreen"), config, m_wiring);
    on(m_leagueList, &LeagueList::submitted, this,
       [this] { openLeagues(m_leagueList->tickedLeagues(), m_leagueList->tickedSchoolSports()); });
    on(m_leagueList, &LeagueList::schoolTeaserChosen, this,
       [this](bool highSchool) { onHighAmateurTeasers(highSchool); });
    // The international page submits only its own leagues, so those already ticked are set aside
    // here and put in front of them on submission.
    on(m_leagueList, &LeagueList::internationalChosen, this, [this](const QString& sportId) {
        m_preselectedSinglePageLeagues = m_leagueList->tickedLeagues();
        openSinglePage(sportId);
    });

    m_soccerList = new SoccerList(screen("LeagueListScreenSoccer"), m_wiring);
    on(m_soccerList, &SoccerList::submitted, this, [this](const QList<LeagueSelection>& leagues) {
        openLeagues(m_preselectedSinglePageLeagues + leagues);
    });
    // A wanted league skips the tick list and opens alone.
    on(m_soccerList, &SoccerList::wantedLeagueFound, this,
       [this](const LeagueSelection& league) { openLeagues({league}); });

    InitHighSchoolSports(screen("HSSports"), m_wiring,
                         [this](const QString& sportId) { openSchoolSport(sportId); });
}

// Choosing

void Sports::doSelectBet(BetKind kind, bool props)
{
    // Both values are stored before any branch, as openLeagues() reads them and one branch calls
    // it straight away.
    m_betType = kind;
    m_useProps = props;
    if (kind == BetKind::Teaser) {
        loadTeaserList();
    } else if (m_trnLeagueSelection) {
        // In a tournament the league is already settled, so the choice of sports is skipped.
        openLeagues({*m_trnLeagueSelection});
    } else {
        m_sportChoice->prepare(kind, props);
        GotoScreen("SportsSelection");
    }
}

void Sports::SubmitSportSelection(const QStringList& entries)
{
    // A school group ticked alone goes straight to the screen of school sports. Both groups
    // together, or one along with a sport, go through the league list, where the choices can be
    // combined.
    if (entries == QStringList{SPORT_HS_SPORTS} || entries == QStringList{SPORT_AM_SPORTS})
        doHighSchools(entries.first() == SPORT_HS_SPORTS);
    else
        openLeagueList(entries, false);
}

void Sports::openLeagueList(const QStringList& entries, bool teaser)
{
    m_leagueList->populateLeagueSelection(entries, teaser);
    GotoScreen("LeagueListScreen");
}

void Sports::openSinglePage(const QString& sportId, const QString& wantedLeague)
{
    // The page is loaded before it is shown, so it does not open with the leagues of an earlier
    // sport.
    m_soccerList->load(sportId, wantedLeague);
    GotoScreen("LeagueListScreenSoccer");
}

void Sports::SelectTRNLeague(const LeagueSelection& league)
{
    m_trnLeagueSelection = league;
    const Clip& menu = screen("BetSelection");
    // A tournament on any sport but football and basketball leaves the teaser button off.
    setButtonEnabled(menu.child("TeaserBtn"), hasTeasers(league));
    Utils::setDynamicText(menu.text("TitleText"), menuTitle());
    GotoScreen("BetSelection");
}

void Sports::doHighSchools(bool highSchool)
{
    // Kept until a school sport is chosen, when openSchoolSport() hands it to the bet controller.
    m_typeHS = highSchool;
    Utils::setDynamicText(screen("HSSports").text("txtTitle"), schoolTitle(highSchool));
    GotoScreen("HSSports");
}

void Sports::loadTeaserList()
{
    // The types are fetched once and then kept, so later visits need no request.
    if (!m_teaserTypes.empty())
        return showTeaserList();
    Call(m_wiring, CasinoRemoteService::PROVIDER2_TEASERS)
        .loading(t("app-message-loading-data", "Loading Data"))
        .latest(m_teaserRequest)
        .send([this](const Reply& reply) {
            std::ranges::transform(reply["teasers"].list(), std::back_inserter(m_teaserTypes),
                                   &TeaserType::fromJson);
            // The user may have moved on while the request ran. The types are kept anyway, but the
            // screen changes only if the menu is still showing.
            if (currentScreen() == "BetSelection")
                showTeaserList();
        });
}

void Sports::showTeaserList()
{
    // The filter works on a copy, so m_teaserTypes still holds every sport for the next
    // tournament.
    std::vector<TeaserType> types = m_teaserTypes;
    if (m_trnLeagueSelection)
        std::erase_if(types,
                      [this](const TeaserType& type) { return type.sport != m_trnLeagueSelection->SportID; });
    showTeaserButtons(screen("TeaserTypeListScreen"), types, m_wiring, [this](const TeaserType& type) {
        // Stored before anything opens, as the teaser's bet controller is made from it.
        m_teaserData = type;
        if (m_trnLeagueSelection)
            openLeagues({*m_trnLeagueSelection});
        else
            openLeagueList({type.sport}, true);
    });
    GotoScreen("TeaserTypeListScreen");
}

void Sports::onHighAmateurTeasers(bool highSchool)
{
    m_typeHS = highSchool;
    const QString& code = m_teaserData.label;
    // The sport is read from the teaser's label. "FB" is tested first, so a label with both codes
    // counts as football; one with neither keeps the school sport opened last.
    openSchoolSport(code.contains("FB")   ? SPORT_FOOTBALL
                    : code.contains("BK") ? SPORT_BASKETBALL_BOYS
                                          : m_schoolSport);
}

// Bet screens

void Sports::openLeagues(const QList<LeagueSelection>& leagues, const QList<SportSelection>& schoolSports)
{
    // The container is prepared first, since that closes the previous controller before the new
    // one is made on the same page. The props flag is sent as 0 or 1.
    const BetSetting setting = prepareBetContainer(leagues, {{"props", int(m_useProps)}});
    switch (m_betType) {
    case BetKind::Straight: return setBetController(*ZiruSportsContainer::make<StraightWager>(setting));
    // Only a parlay can mix school sports with leagues; the other kinds ignore `schoolSports`.
    case BetKind::Parlay: return setBetController(*ZiruSportsContainer::make<Parlay>(setting, schoolSports));
    case BetKind::Teaser: return setBetController(*ZiruSportsContainer::make<Teasers>(setting, m_teaserData));
    }
}

void Sports::openSchoolSport(const QString& sportId)
{
    m_schoolSport = sportId;
    // The school's sport travels as a league selection with an empty second part, so the same
    // lines handler serves leagues and schools.
    const BetSetting setting = prepareBetContainer({LeagueSelection::simple(sportId, {})}, {});
    switch (m_betType) {
    case BetKind::Straight:
        return setBetController(*ZiruSportsContainer::make<HSStraightWager>(setting, m_typeHS));
    case BetKind::Parlay: return setBetController(*ZiruSportsContainer::make<HSParlay>(setting, m_typeHS));
    case BetKind::Teaser:
        return setBetController(*ZiruSportsContainer::make<HSTeasers>(setting, m_teaserData, m_typeHS));
    }
}

BetSetting Sports::prepareBetContainer(const QList<LeagueSelection>& leagues, const QJsonObject& extraFields)
{
    // The holders are emptied before the screen changes, so that no earlier controller is still at
    // work on the page.
    emptyHolders();
    GotoScreen("BetContainer");
    return {this, new HighSchoolLinesHandler(leagues, extraFields), screen("BetContainer")};
}

ZiruSportsContainer* Sports::betController() const
{
    // A controller that has been retired may still exist for a while, so a pointer that is not
    // null does not prove it is in use. Callers get null in that case.
    return m_betController && !isRetired(m_betController) ? m_betController.data() : nullptr;
}

void Sports::setBetController(ZiruSportsContainer& screen)
{
    m_betController = &screen;
    on(&screen, &ZiruSportsContainer::LeaveWager, this, [this] { LeaveWager(); });
}

// Closes whichever of the wager and the horses is open; with neither open, only the previous
// button is activated.
void Sports::emptyHolders()
{
    if (m_betController)
        m_betController->close();
    if (m_horses)
        m_horses->close();
    ActivatePrevButton();
}

// Sets up all screens anew, so the user is back at the first screen of the mode and not at the
// last choice.
void Sports::LeaveWager()
{
    emptyHolders();
    InitScreens();
}

void Sports::GotoPreviousScreen()
{
    // Without history, going back leaves the section. The mode and the tournament purse are reset
    // before the base class acts, and while there is history they stay.
    if (!m_nested && !screens().hasHistory()) {
        getMain().getUser().tMode = MODE_SPORTS;
        getMain().leavePurses({Purse::Tournament});
    }
    SportsSection::GotoPreviousScreen();
}

// Entries

bool Sports::waitsUntilReady(std::function<void()> entry)
{
    // Only one entry is kept, so a later one replaces an earlier one that is still waiting. The
    // callers pass a lambda that calls them again with copies of their arguments, as the
    // references may be gone by then.
    if (!m_ready)
        m_onReady = std::move(entry);
    return !m_ready;
}

// One link may make two entries in a row, and Back should not lead through the remains of the first.
void Sports::beginLinkedWager()
{
    emptyHolders();
    screens().restartAt(0);
    // A linked wager is a straight one. This also puts the choice of sports on screen, where the
    // user stays if the link's league is not found.
    doSelectBet(BetKind::Straight);
}

void Sports::takeMeToLeague(const QString& league)
{
    if (waitsUntilReady([this, league] { takeMeToLeague(league); }))
        return;
    beginLinkedWager();
    // Soccer leagues are listed by the server on each visit, so the link can only open their page.
    if (league.toLower() == "soccer")
        return openSinglePage(SPORT_SOCCER);
    for (const auto& [sportId, sport] : getMain().leagues().proLeagues().entries()) {
        for (const LeagueInfo& candidate : SportInfo::fromJson(sport).leagues) {
            // Links name the league by its label, whatever the case: "nfl" finds "NFL". The first
            // match over all sports wins.
            if (candidate.label.toLower() == league.toLower())
                return openLeagues({candidate.selection(sportId)});
        }
    }
}

void Sports::takeMeToSportLeague(const QString& sport, const QString& league)
{
    if (waitsUntilReady([this, sport, league] { takeMeToSportLeague(sport, league); }))
        return;
    beginLinkedWager();
    const QString sportId = getSportByName(sport);
    if (sportId == SPORT_SOCCER)
        return openSinglePage(SPORT_SOCCER, league);
    for (const LeagueInfo& candidate :
         SportInfo::fromJson(getMain().leagues().proLeagues()[sportId]).leagues) {
        // Here the id is compared, and exactly, unlike the label in takeMeToLeague().
        if (candidate.id == league)
            return openLeagues({candidate.selection(sportId)});
    }
}

void Sports::takeMeToHS(const QString& sport)
{
    if (waitsUntilReady([this, sport] { takeMeToHS(sport); }))
        return;
    beginLinkedWager();
    // The screen of school sports opens first, so Back leads to it from the wager, and a sport
    // other than these two leaves the user there.
    doHighSchools(true);
    if (sport == "football")
        openSchoolSport(SPORT_FOOTBALL);
    else if (sport == "basketball")
        openSchoolSport(SPORT_BASKETBALL_BOYS);
}

void Sports::takeMeToHorses(const QString& origin, const QString& page)
{
    const auto& makeHorses = getMain().setup().sections.horses;
    // The wait is tested first, so an early entry is stored even before it is known whether there
    // is a horses section. Without one, nothing on screen changes.
    if (waitsUntilReady([this, origin, page] { takeMeToHorses(origin, page); }) || !makeHorses)
        return;
    emptyHolders();
    GotoScreen("AllHorses");
    m_horses = makeHorses(*this, screen("AllHorses"));
    const QString region = origin == "uk-and-hk" ? "uk" : origin;
    // The menu button passes two empty strings, which match neither page, so the horses stay on
    // their opening screen.
    if (page == "tracks")
        m_horses->takeMeToTracks(region);
    else if (page == "results")
        m_horses->takeMeToResults(region);
}

void Sports::takeMeToTournament(const QString& name)
{
    if (waitsUntilReady([this, name] { takeMeToTournament(name); }))
        return;
    // The link presses the tournament's own button, so it takes the same path through
    // SelectTRNLeague() as a tap. A name without a button does nothing.
    if (Clip* button = tournamentButton(screen("TRNLeagues"), name))
        button->click();
}

} // namespace sports
