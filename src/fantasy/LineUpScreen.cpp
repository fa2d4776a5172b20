/*
 * Lets the user fill the slots of a contest's lineup from a list of players under a salary cap,
 * and sends the result. open resets the state and requests the players. Each change to the team
 * then goes through onTeamChanged, which redraws the lineup, the remaining salary and the list.
 * The screen emits finished when the lineup is saved or when the contest starts first, whether a
 * tick or the server reveals that.
 */
#include "fantasy/LineUpScreen.h"

#include "Utils/Amounts.h"
#include "Utils/Buttons.h"
#include "Utils/RowList.h"
#include "fantasy/LeagueButtons.h"
#include "fantasy/SlotRows.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "platform/TextField.h"
#include "shell/Call.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

namespace fantasy {
namespace {

using enum Wording::Case;

constexpr int CONTEST_STARTED = 555;

/// The arrow of each column. Its button has "Button" after that name.
const std::array<std::pair<Column, QString>, 4> sortArrows{{{Column::Name, "SortName"},
                                                            {Column::FPPG, "SortFPPG"},
                                                            {Column::OPRK, "SortOPRK"},
                                                            {Column::Salary, "SortSalary"}}};

} // namespace

LineUpScreen::LineUpScreen(Clip& holder, QObject* section)
    : Screen(holder, section)
{
    onButton(child("EnterBTN"), this, [this] { onLineUpDone(); });
    // Clearing assigns to the team object and keeps the pointer, because the details screen may
    // share it.
    onButton(child("ClearBTN"), this, [this] {
        *m_team = {};
        onTeamChanged();
    });
    for (const auto& [column, arrow] : sortArrows) {
        onButton(child(arrow + "Button"), this, [this, column = column] {
            // Sorting does not touch the team, so the arrows and the list are all that is redrawn.
            m_filters.cycleSort(column);
            renderSortArrows();
            renderPlayerList();
        });
    }
    initializeI18N(this, [this] { onI18N(); });
}

void LineUpScreen::onI18N()
{
    labelBanner();
    applyWording(clip(),
                 {{"AvailablePlayersText", "app-fantasy-players-available", "Available Players", Upper},
                  {"LineupText", "app-fantasy-lineup", "LINE UP", Upper},
                  {"EntriesLabel", "app-fantasy-contest-entries", "Entries", Upper},
                  {"NameLabel", "app-fantasy-name", "Name", Upper},
                  {"GameLabel", "app-fantasy-game", "Game", Upper},
                  {"SalaryLabel", "app-fantasy-salary", "Salary", Upper},
                  {"RemainingLabel", "app-fantasy-remaining-salary", "Remaining Salary", Upper},
                  {"ClearBTN", "app-button-clear", "Clear", Upper},
                  {"EnterBTN", "app-button-enter", "Enter", Upper}});
}

void LineUpScreen::open(const FantasyContest& contest, std::shared_ptr<FantasyTeam> team)
{
    // The row filler reads players through m_listed, so the rows go before m_players is dropped.
    clearRows();
    m_contest = contest;
    m_team = std::move(team);
    m_slots = sportsTeams(contest.sport);
    // An unset value means that the players are not loaded yet, which is not the same as an empty
    // list.
    m_players.reset();
    m_filters = {};

    showBanner(contest, "EntriesText", contest.entries, contest.size);
    showText(clip(), "LineupLabel",
             t("app-fantasy-lineup-locks", "Lineup locks") + " @ " + contest.startTime);
    // A sport without slots has no lineup to send.
    setButtonEnabled(child("EnterBTN"), !m_slots.empty());
    showPositionButtons();
    renderSortArrows();
    // With no players loaded, this draws no slots yet; it runs again when the reply is in.
    onTeamChanged();

    // The watch begins before the players are requested, so a start during the loading is noticed
    // too.
    watchStart([this] {
        if (m_contest.hasStarted(currentTime()))
            onContestStarted();
    });
    loadPlayers();
}

void LineUpScreen::showPositionButtons()
{
    Clip& holder = child("TypeContainer");
    holder.removeChildren();
    SimpleClipButton::Group buttons;
    // ALL comes before the sport's own positions, so a sport with 5 of them gets 6 buttons.
    for (const QString& position : QStringList(PlayerFilters::ALL) + sportsPositions(m_contest.sport)) {
        auto& button = holder.add<SimpleClipButton>("fantasy/PlayerTypeButton", {{"index", buttons.size()}});
        button.setObjectName(position);
        button.setText(position);
        button.onClick(this, [this, position] {
            m_filters.position = position;
            // The new selection may be shorter than the old one, so the list goes back to its top.
            rows().goTop();
            renderPlayerList();
        });
        buttons += &button;
    }
    wireGroup(buttons, false, this);
    // ALL is added for every sport, so there is a first button even when the sport has no
    // positions.
    buttons.first()->setSelected(true);
    child("FrameA").setProperty("buttons", buttons.size());
}

void LineUpScreen::loadPlayers()
{
    Call(this, CasinoRemoteService::FANTASY_PLAYERS,
         {{"league", m_contest.league}, {"dates", m_contest.dates}, {"provider", int(m_contest.provider)}})
        .loading(t("app-fantasy-loading-players", "Loading Players"))
        .latest(m_request)
        .send([this](const Reply& reply) {
            m_players = FantasyPlayer::getVector(reply["players"]);
            // A team brought in for a change is repriced against the loaded players before its
            // remaining salary is worked out.
            m_team->reprice(*m_players);
            onTeamChanged();
        });
}

void LineUpScreen::renderPlayerList()
{
    // The first onTeamChanged and clicks on the sort or position buttons can come before the
    // players do. The filters are kept and take effect once the list is drawn.
    if (!m_players)
        return;
    // The row count and the filler both rely on m_listed, so they must come from the same result.
    m_listed = m_filters.apply(*m_players, *m_team);
    rows().setRows(this, std::ssize(m_listed), "fantasy/FantasyAvPlayerLine", [this](Clip& row, int index) {
        stripe(row, index);
        fillPlayerRow(row, *m_listed[index]);
    });
}

void LineUpScreen::fillPlayerRow(Clip& row, const FantasyPlayer& player)
{
    showText(row, "NameText", player.name);
    showText(row, "PositionText", player.position);
    showText(row, "GameText", player.game);
    row.text("FPPGText").setText(plainNumber(player.FPPG));
    row.text("OPRKText").setText(plainNumber(player.OPRK));
    row.text("SalaryText").setText(formatChips(player.salary));
    // The handler owns a copy of the player, because a pick redraws the list and replaces m_listed
    // while the handler is still running.
    onButton(row.child("AcceptButton"), this, [this, player] {
        if (m_team->accept(player, m_slots))
            onTeamChanged();
    });
}

void LineUpScreen::renderSortArrows()
{
    for (const auto& [column, arrow] : sortArrows) {
        child(arrow).setVisible(m_filters.sortBy == column);
        // The arrow image is turned over for ascending order.
        child(arrow).setRotation(m_filters.descending ? 0 : 180);
    }
}

void LineUpScreen::onTeamChanged()
{
    Clip& holder = child("TeamContainer");
    // Empty slots are passed until the players are loaded, so that no lineup with old prices is
    // shown.
    showLineup(holder, *m_team, m_players ? m_slots : FantasyTeam::Slots(), SlotMode::Salary);
    const QList<Clip*> slotRows = holder.clips();
    // The position of a row is taken as its slot number. Deleting row 2 resets element 2 and
    // leaves it in place, so the other players keep their slots.
    for (int slot = 0; slot < slotRows.size(); ++slot) {
        onButton(slotRows[slot]->child("DelBtn"), this, [this, slot] {
            m_team->fantasyPlayers.at(slot).reset();
            onTeamChanged();
        });
    }

    const double remaining = m_team->remainingSalary(m_slots);
    text("RemainingText").setText(formatChips(remaining));
    // An overdrawn team is only marked here; onLineUpDone is what refuses to send it.
    text("RemainingText").setProperty("overCap", remaining < 0);
    renderPlayerList();
}

void LineUpScreen::onLineUpDone()
{
    ZiruMain& main = getMain();
    // An empty entryId means a new entry, and only that pays the fee. With a fee of 50, 40 chips
    // are refused and 50 are enough. The first fault found is the one reported.
    if (m_contest.entryId.isEmpty() && m_contest.fee > main.getChips(Purse::Tournament)) {
        main.showError(t("app-fantasy-message-low-chips", "Not Enough Chips to Make Contest Fee!"));
    } else if (!m_team->isComplete(m_slots)) {
        main.showError(t("app-fantasy-message-fill-positions", "Please fill all team positions!"));
    } else if (m_team->remainingSalary(m_slots) < 0) {
        main.showError(t("app-fantasy-message-wrong-salary",
                         "Lineup is not valid for submission for the following reasons: "
                         "Salary cap has been exceeded."));
    } else {
        send();
    }
}

void LineUpScreen::send()
{
    // No tick may leave the screen while the reply is awaited. From here on the server tells of the start.
    m_startCheck.stop();

    const bool isNew = m_contest.entryId.isEmpty();
    // The function captures the contest by value and not the screen, so the fee is settled for the
    // right contest even if the screen has been opened for another since.
    const auto settle = [isNew, contest = m_contest](const Reply& reply) {
        if (!isNew)
            return;
        getMain().getUser().purse(Purse::Tournament) -= contest.feeCharged(reply);
        getMain().redrawPurse();
    };
    // A change costs nothing, but chips rest on it, so a garbled answer does not count as saved.
    Call(this, isNew ? CasinoRemoteService::FANTASY_ENTER : CasinoRemoteService::FANTASY_CHANGE,
         {{"id", isNew ? m_contest.id : m_contest.entryId}, {"team", m_team->toJsonText(m_slots)}})
        .movesChips(settle)
        .loading(t("app-fantasy-saving-data", "Saving Data"))
        .latest(m_request)
        .intercept([this](const Reply& reply) {
            if (reply.code() == CONTEST_STARTED)
                onContestStarted();
            // True claims the reply as dealt with. onContestStarted has emitted finished already,
            // and a second one would go back one screen too far.
            return reply.code() == CONTEST_STARTED;
        })
        .send([this, isNew](const Reply&) {
            // A change to an existing entry moves no chips, so the purse and the wager notice
            // concern new entries only.
            if (isNew) {
                getMain().showPurse(Purse::Tournament);
                getMain().onWagerPosted();
            }
            emit finished();
        });
}

void LineUpScreen::onContestStarted()
{
    // Stopping the watch comes first: another tick would show the message again and emit finished
    // twice.
    m_startCheck.stop();
    getMain().showError(t("app-fantasy-message-just-started", "Contest has just started!"));
    emit finished();
}

} // namespace fantasy
