/*
 * Runs the lines list of a bet screen, from the first request to the wager's end. init() builds
 * the board and the pages and asks for lines. HandleLines() takes each answer and either builds
 * the list anew for another period or lets scan() bring the rows up to date. On a screen that is
 * not embedded, scan() also runs every second and takes out bets whose games have closed. The bets
 * gather in BetsArray, and upload() sends those it is given. busy() guards these paths, so that
 * neither a scan nor a new answer changes the list under a wager being sent.
 */
#include "Bets/ZiruSportsContainer.h"

#include "Bets/BetPages.h"
#include "Bets/HSTeamFilters.h"
#include "Utils/RowList.h"
#include "Utils/SimpleSelect.h"
#include "platform/Clock.h"
#include "platform/TextField.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"
#include "shell/sections/Navigation.h"

namespace sports {
namespace {

constexpr Millis SCAN_INTERVAL = 1s;
constexpr Millis RELOAD_INTERVAL = 60s;

} // namespace

ZiruSportsContainer::ZiruSportsContainer(BetKind kind, const QString& art, const BetSetting& setting)
    : View(art, setting.holder, setting.parent)
    , m_kind(kind)
    , m_parent(setting.parent)
    , m_handler(setting.handler)
{
    m_handler->setParent(this);
}

// A field that loses the focus while the art is taken apart must find nobody listening.
ZiruSportsContainer::~ZiruSportsContainer()
{
    retire(this);
}

// The board must exist before InitScreens(), which listens to it, and the handler's signals are
// connected before the first request, so that no answer is missed. An embedded screen gets neither
// pages nor a scan timer, and so its m_periodSelect stays null.
void ZiruSportsContainer::init()
{
    reactivate();
    m_board = new LinesBoard(child<RowList>("PlaceBets.BetData"), painter(), this);
    on(m_handler, &ZiruLinesHandler::complete, this, [this] { HandleLines(); });
    on(m_handler, &ZiruLinesHandler::failed, this, [this] { keepListedPeriod(); });
    if (!embedded()) {
        InitScreens();
        m_scanTimer = every(this, SCAN_INTERVAL, [this] { scan(); });
    }
    getLinesRefresh();
}

// Outside START_PERIODS a bet closes as soon as its source stops offering it. In a start period
// the clock decides, and a missing offer counts only while the source still lists that period. A
// kept bet of this sort therefore stays until its game starts, whatever the handler lists by then.
bool ZiruSportsContainer::ChosenBet::hasClosed() const
{
    const bool offered = source->offers(bet.eventID, bet.Period);
    if (!START_PERIODS.contains(bet.Period))
        return !offered;
    // The lines may have moved on to another period or league since a bet was put aside.
    const bool stillListed = !kept && source->activePeriod() == bet.Period;
    return bet.hasStarted(currentTime()) || (stillListed && !offered);
}

// Pages and Back

void ZiruSportsContainer::InitScreens()
{
    m_pages.clear();
    InitPlaceBetScreen();
}

// This page has to be added first, since restartList() returns to index 0.
void ZiruSportsContainer::InitPlaceBetScreen()
{
    const Clip& page = addPage("PlaceBets");
    onButtons(page, "ContinueBtn", this, [this] {
        getMain().hideVirtKeyboard();
        // A second press during an upload must not start PlaceBet() again.
        if (!busy())
            PlaceBet();
    });
    on(m_board, &LinesBoard::picksChanged, this, [this] { showPickCount(); });

    m_periodSelect = &page.child<SimpleSelect>("SelectPeriod");
    m_periodSelect->setVisible(false);
    on(m_periodSelect, &SimpleSelect::change, this, [this] {
        // The choice holds only if lines arrive; otherwise keepListedPeriod() sets it back to the
        // listed period.
        selectedLinesPeriod = m_periodSelect->selectedValue();
        getLinesRefresh();
    });
    initializeI18N(this, [this] { text("PeriodLabel").setText(t("app-sports-period", "Period") + ':'); });
}

QString ZiruSportsContainer::title() const
{
    return titleOf(m_kind);
}

Clip& ZiruSportsContainer::addPage(const QString& name)
{
    Clip& page = child(name);
    m_pages.add(page);
    initializeI18N(this, [this, &page] { fillPageTexts(page, title()); });
    return page;
}

// GotoPreviousScreen() and upload() count on the page made here, so a screen that uses them must
// add it first. busy() copes without it.
ConfirmPage& ZiruSportsContainer::addConfirmPage()
{
    m_confirm = new ConfirmPage(addPage("ConfirmBets"), this);
    on(m_confirm, &ConfirmPage::leave, this, [this] { emit LeaveWager(); });
    return *m_confirm;
}

void ZiruSportsContainer::GotoScreen(const QString& name)
{
    if (!IsOnScreen(name))
        m_pages.goTo(m_pages.indexOf(name));
}

void ZiruSportsContainer::GotoPreviousScreen()
{
    // A finished wager must not be paged back into, so Back leaves the screen's history alone and
    // ends the wager.
    if (m_confirm->finished()) {
        emit LeaveWager();
    } else if (!m_pages.goBack()) {
        close();
        m_parent->EnablePrevButton();
    }
}

void ZiruSportsContainer::deactivate()
{
    getMain().navigation().backButton().release(this);
}

void ZiruSportsContainer::reactivate()
{
    if (!embedded())
        getMain().navigation().backButton().take(this, [this] { GotoPreviousScreen(); });
}

// Lines

bool ZiruSportsContainer::mayRequestLines() const
{
    const QList<LeagueSelection>& leagues = m_handler->GetLeaguesList();
    return !leagues.isEmpty() && !leagues.first().LeagueID.isEmpty();
}

void ZiruSportsContainer::getLinesRefresh()
{
    if (!mayRequestLines())
        return keepListedPeriod();
    // No tick may fall while a request is out. HandleLines() starts the timer again on an answer;
    // after a failure it rests until restartList().
    m_gamingTimer.stop();
    const std::optional<PitbossCasinoInfo>& room = getMain().getUser().casino;
    m_handler->RetrieveLines(room ? room->id : QString(), selectedLinesPeriod);
}

void ZiruSportsContainer::HandleLines()
{
    // This comes before the test of busy(), because getLinesRefresh() has stopped the timer and an
    // early return would otherwise end the reloads.
    startReloadTick();
    // The bets being sent are those on the list; the next reload after the upload lists the lines anew.
    if (busy())
        return;
    PreparePeriodSelect();
    m_handler->closeStartedGames();
    // For the same period the rows stay and are only brought up to date, so what the user has
    // entered is not lost to a reload. For another period the rows are replaced, and the bets that
    // stood for them go first, while kept ones remain.
    if (m_board->renderedPeriod() == m_handler->activePeriod())
        return scan();
    forgetListedBets();
    m_board->build(*m_handler);
}

// No new lines are coming, so the select must go on naming the ones that are listed. The reload waits for
// the list to be built again, so that a failing server is not asked every minute; the scan goes on.
void ZiruSportsContainer::keepListedPeriod()
{
    if (m_board->renderedPeriod().isEmpty())
        return;
    selectedLinesPeriod = m_board->renderedPeriod();
    PreparePeriodSelect();
}

void ZiruSportsContainer::PreparePeriodSelect()
{
    const QList<LeagueSelection>& leagues = m_handler->GetLeaguesList();
    // The select is null on an embedded screen, and for soccer it is left as it is.
    if (!m_periodSelect || leagues.isEmpty() || leagues.first().SportID == SPORT_SOCCER)
        return;
    QList<SelectItem> items;
    for (const QString& code : m_handler->GetPeriodList())
        items.append({periodName(code), code});
    if (!items.isEmpty()) {
        m_periodSelect->setItems(items);
        m_periodSelect->setVisible(true);
    }
    m_periodSelect->setSelectedValue(selectedLinesPeriod);
}

void ZiruSportsContainer::startReloadTick()
{
    m_gamingTimer = every(this, RELOAD_INTERVAL, [this] {
        // A whole-game list without chosen bets is not reloaded, while any other period is
        // reloaded even without them. A tick skipped while busy costs one minute, as the timer
        // runs on.
        if (!busy() && (!BetsArray.empty() || selectedLinesPeriod != WHOLE_GAME))
            getLinesRefresh();
    });
}

void ZiruSportsContainer::scan()
{
    if (busy())
        return;
    m_handler->closeStartedGames();
    const LinesBoard::Departures gone = m_board->follow(*m_handler);
    const size_t dropped = std::erase_if(BetsArray, [&](const ChosenBet& chosen) {
        // A departed row takes only bets on the listed period with it. A bet on the same game in
        // another period has no row here, so hasClosed() alone decides about it.
        const bool lostItsRow =
            chosen.bet.Period == m_board->renderedPeriod() && gone.eventIds.contains(chosen.bet.eventID);
        return lostItsRow || chosen.hasClosed();
    });
    // anyPicked covers picks in departed rows that have not become bets yet: the user is warned of
    // them too, but onBetsDropped() runs only if BetsArray has shrunk.
    if (dropped > 0 || gone.anyPicked) {
        getMain().showMessageBox(
            t("app-message-warning", "Warning") + '!',
            t("app-mesage-events-started", "Events you have selected have already begun"));
    }
    if (dropped > 0)
        onBetsDropped();
}

// The handler must already list a league, as the filter takes its sport from the first one.
HSTeamFilters& ZiruSportsContainer::addSchoolFilter(bool highSchool)
{
    auto* filter = new HSTeamFilters(child("HighSchoolFilterTeam"),
                                     m_handler->GetLeaguesList().first().SportID, highSchool, this);
    const auto enableContinue = [this](bool enabled) {
        if (!embedded())
            setButtonsEnabled(child("PlaceBets"), "ContinueBtn", enabled);
    };
    enableContinue(false);
    on(filter, &HSTeamFilters::complete, this, [this, filter, enableContinue] {
        // The periods and rows belong to the former league, so they go before the handler turns to
        // the new one and asks for its lines.
        if (m_periodSelect)
            m_periodSelect->setItems({});
        m_board->clear();
        m_handler->update({*filter->getDetailedSelected()});
        getLinesRefresh();
        enableContinue(true);
    });
    return *filter;
}

// Bets

BetList ZiruSportsContainer::getSelectedBets() const
{
    BetList bets;
    for (const ChosenBet& chosen : BetsArray)
        bets.push_back(chosen.bet);
    return bets;
}

void ZiruSportsContainer::forgetListedBets()
{
    std::erase_if(BetsArray, [](const ChosenBet& chosen) { return !chosen.kept; });
}

void ZiruSportsContainer::restartList()
{
    // A timer that still runs is left alone, so that its minute is not put off.
    if (!m_gamingTimer.active())
        startReloadTick();
    m_pages.restartAt(0);
    m_board->build(*m_handler);
}

void ZiruSportsContainer::showPickCount()
{
    const int count = pickCount();
    text("txtPicks")
        .setText(count > 0 ? t("app-sports-selected", "Selected") + ": " + QString::number(count)
                           : QString());
}

bool ZiruSportsContainer::busy() const
{
    return m_sending || (m_confirm && m_confirm->finished());
}

// Needs at least one bet, because the first one's ticket id is read. m_sending is set before
// anything goes out, so that no scan can take bets away in the meantime.
void ZiruSportsContainer::upload(const BetList& bets, const QString& shareType, const UploadEvents& events)
{
    m_sending = true;
    // A ticket is shared by its own id, straight wagers by that of the first.
    const auto shareId = std::make_shared<QString>(bets.front().TicketID);
    // The callbacks run after upload() may have returned, hence the shared string. If it starts
    // out empty, the first accepted id fills it: wagers accepted as 71 and 72 are shared as 71.
    const auto accepted = [shareId, tell = events.accepted](const QString& id) {
        if (shareId->isEmpty())
            *shareId = id;
        if (tell)
            tell(id);
    };
    const auto complete = [this, shareType, shareId] {
        GotoScreen("ConfirmBets");
        m_confirm->showAccepted(shareType, *shareId);
    };
    const auto cancel = [this] {
        GotoScreen("ConfirmBets");
        m_confirm->showNotEnoughChips();
    };
    // Of the endings here only this one clears m_sending, which lets the user try again with the
    // same bets.
    const auto failed = [this, tell = events.failed](bool refused) {
        m_sending = false;
        if (tell)
            tell(refused);
    };
    sendDataToDB(bets, this, {accepted, complete, cancel, failed});
}

} // namespace sports
