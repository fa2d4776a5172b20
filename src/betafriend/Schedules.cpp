/*
 * Loads a list of bets from the server and draws one row for each, with an optional yes/no
 * question on top. Schedule does the shared work: open() empties the list and calls load(), whose
 * reply turns the JSON into bets and passes each row to the subclass's fillRow(). PlayerSchedule
 * only displays its bets. RefSchedule also lets the user name a winner, which goes from the row's
 * button through the question box to JudgeBet().
 */
#include "betafriend/Schedules.h"

#include "Utils/Buttons.h"
#include "Utils/RowList.h"
#include "betafriend/BetViews.h"
#include "shell/Phrases.h"

namespace betafriend {

Schedule::Schedule(Clip& holder, QObject* section, const RemoteAction& action, const QString& rowArt,
                   Wording title)
    : Screen(holder.objectName(), holder, section)
    , m_action(action)
    , m_rowArt("betafriend/" + rowArt)
{
    // The title is captured by value because the parameter is gone when the texts are filled
    // again. Rows get their wording in fillRow(), so they need a refresh too.
    initializeI18N(this, [this, title] {
        applyWording(clip(), {title});
        rows().refresh();
    });
}

RowList& Schedule::rows() const
{
    return child<RowList>("DataContainer");
}

QString Schedule::loadingText() const
{
    return t("app-betafriend-loading-schedule", "Loading Schedule");
}

void Schedule::open()
{
    rows().clear();
    // Blanked so that the cleared list doesn't claim there are no bets while the request is still
    // running; load() sets the text when the reply arrives.
    showText(rows(), "Empty", {});
    load();
}

void Schedule::load()
{
    Call(visit(), m_action).loading(loadingText()).latest(m_request).send([this](const Reply& reply) {
        std::vector<FriendBet> bets;
        std::ranges::transform(reply["schedule"].list(), std::back_inserter(bets), &FriendBet::fromJson);
        applyWording(rows(), {{"Empty", "app-betafriend-no-bets", "No bets yet"}});
        // Rows can be filled after this handler has returned, so the lambda holds its own copy of
        // the bets.
        rows().setRows(this, std::ssize(bets), m_rowArt, [this, bets](Clip& row, int index) {
            showSubject(row, bets[index]);
            fillRow(row, bets[index]);
        });
    });
}

void Schedule::addQuestionBox(const char* noKey, std::function<void()> onYes)
{
    const Clip& box = addBox("ConfirmWinner", {"CWYesBtn", "CWNoBtn", "CWCloseBtn"});
    box.child("CWYesBtn").onClick(this, std::move(onYes));
    initializeI18N(this, [&box, noKey] {
        applyWording(box, {{"txtTitle", "app-betafriend-confirm", "Please confirm", Upper},
                           {"CWYesBtn", "app-button-yes", "Yes", Upper},
                           {"CWNoBtn", noKey, "No", Upper}});
    });
}

// The box carries only text. Whatever Yes should act on must be stored by the caller beforehand,
// as onWinnerSelected() does with m_decision.
void Schedule::ask(const QString& question)
{
    showText(clip(), "ConfirmWinnerTxt", question);
    child("ConfirmWinner").setVisible(true);
}

PlayerSchedule::PlayerSchedule(Clip& holder, QObject* section)
    : Schedule(holder, section, CasinoRemoteService::BET_SCHEDULE, "PlayerBAFItem",
               {"TitleText", "app-betafriend-player-schedule", "PLAYERS'S SCHEDULE", Upper})
{
}

void PlayerSchedule::fillRow(Clip& row, const FriendBet& bet)
{
    labelMatchup(row);
    showTeams(row, bet);
    showFigures(row, bet);
    // A sports bet passes an empty name, which blanks the referee text.
    showReferee(row, bet.personal ? bet.refName : QString());
    showOutcome(row, bet);
}

RefSchedule::RefSchedule(Clip& holder, QObject* section)
    : Schedule(holder, section, CasinoRemoteService::BET_REF_SCHEDULE, "BAFRefItem",
               {"TitleText", "app-betafriend-ref-schedule", "REF'S DECISION", Upper})
{
    addQuestionBox("app-button-nu", [this] { JudgeBet(); });
}

void RefSchedule::fillRow(Clip& row, const FriendBet& bet)
{
    applyWording(row,
                 {{"Winner0Button", "app-button-win", "Win", Upper},
                  {"Winner1Button", "app-button-win", "Win", Upper},
                  {"InstructionsText", "app-betafriend-ref-instructions",
                   "CHOOSE THE WINNER BY PRESSING THE WIN BUTTON UNDER CORRECT WINNING PARTICIPANT", Upper}});
    // Once a winner is set the buttons and the instructions disappear, and showOutcome() marks the
    // result.
    showChildren(row, {"Winner0Button", "Winner1Button", "InstructionsText"}, !bet.winner);
    showOutcome(row, bet);
    for (const Side side : BOTH_SIDES) {
        showText(row, numbered("Name%1", side), bet.sides[side].name);
        Clip& button = row.child(numbered("Winner%1Button", side));
        button.onClick(this, [this, bet, side] { onWinnerSelected(bet, side); });
        // One pending decision disables the Win buttons in every row, not just in its own.
        setButtonEnabled(button, !m_pending);
    }
}

void RefSchedule::onWinnerSelected(const FriendBet& bet, Side side)
{
    // Choosing again overwrites the earlier choice, so Yes sends the one last asked about.
    m_decision = {{"id", bet.eventId}, {"winner", sideCode(side)}};
    ask(QString("%1 \"%2\" %3?")
            .arg(t("app-message-are-you-sure-to-select", "Are you sure you want to select team"),
                 bet.sides[side].name, t("app-message-as-winner", "as winner")));
}

// The decision stays pending if the user leaves the screen and comes back, so the screen itself owns it.
void RefSchedule::JudgeBet()
{
    // Set before the call so that no second decision can start while this one is on its way. Both
    // failure and success clear it again.
    setPending(true);
    Call(this, CasinoRemoteService::BET_WINNER, m_decision)
        .movesChips(reloadNotifications)
        .onFailure([this] { setPending(false); })
        .send([this](const Reply&) {
            setPending(false);
            // The list is fetched again to show the outcome, but only while the screen is in view.
            // load() is used instead of open(), so the old rows stay until the reply.
            if (clip().isVisible())
                load();
        });
}

void RefSchedule::setPending(bool pending)
{
    // The flag must change before the refresh, because fillRow() reads it to set the buttons.
    m_pending = pending;
    rows().refresh();
}

} // namespace betafriend
