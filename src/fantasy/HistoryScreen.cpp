/*
 * Lists the user's finished contests and opens two pop-ups on them, one for the lineup and one for
 * the ranking. Each row's buttons carry the entry's id; a click empties and shows the pop-up,
 * loads the entry through EntryList and fills the pop-up from the reply. Both pop-ups are made
 * once in the constructor and afterwards only shown, hidden and refilled.
 */
#include "fantasy/HistoryScreen.h"

#include "Utils/Amounts.h"
#include "Utils/Buttons.h"
#include "fantasy/SlotRows.h"
#include "shell/Call.h"
#include "shell/Phrases.h"

namespace fantasy {
namespace {

using enum Wording::Case;

// The ranking has this many rows whatever the number of standings; those beyond it are not drawn.
constexpr int RANK_ROWS = 9;

/// Shows the pop-up, and returns its emptied rows.
Clip& openEmpty(Clip& dialog)
{
    dialog.setVisible(true);
    Clip& holder = dialog.child("DataContainer");
    holder.removeChildren();
    return holder;
}

void renderRanks(Clip& holder, const std::vector<Standing>& standings, const QString& ownEntry)
{
    for (int index = 0; index < RANK_ROWS; ++index) {
        Clip& row = addStripedRow(holder, "fantasy/ContHistoryLineUpLinePoints", index);
        // The row has been added by now, so a short ranking still fills the pop-up with stripes:
        // with 4 standings, rows 0 to 3 get text and rows 4 to 8 stay blank. std::ssize is signed,
        // which keeps the comparison with an int sound.
        if (index >= std::ssize(standings))
            continue;
        const Standing& standing = standings[index];
        showText(row, "RankText", QString::number(standing.place));
        showText(row, "NameText", standing.name);
        showText(row, "PointsText", pointsText(standing.points));
        row.setProperty("own", standing.entryId == ownEntry);
    }
}

} // namespace

HistoryScreen::HistoryScreen(Clip& holder, QObject* section)
    : EntryList(holder, section)
    , m_lineUpDialog(addDialog("ContestLineUpDialog"))
    , m_rankDialog(addDialog("ContestRankDialog"))
{
    // This stays in the body, after both dialogs have been initialised, because onI18N words them
    // as well.
    initializeI18N(this, [this] { onI18N(); });
}

Clip& HistoryScreen::addDialog(const QString& name)
{
    Clip& dialog = clip().add("fantasy/" + name);
    dialog.setObjectName(name);
    // Closing only hides the dialog, so the references held in the members stay valid.
    onButton(dialog.child("CloseBtn"), this, [&dialog] { dialog.setVisible(false); });
    return dialog;
}

void HistoryScreen::onI18N()
{
    applyWording(clip(), {{"TitleText", "app-fantasy-contest-history", "Contest History", Upper},
                          {"NameLabel", "app-fantasy-contest-name", "Contest Name"},
                          {"RankLabel", "app-fantasy-contest-rank", "Rank"},
                          {"WonLabel", "app-fantasy-contest-won", "Won", AsIs, "$ %1"},
                          {"FantasyPointsLabel", "app-fantasy-contest-points", "Points"},
                          {"CompletedLabel", "app-fantasy-contest-completed", "Completed"},
                          {"TotalPrizesLabel", "app-fantasy-contest-prizes", "Total Prizes"}});
    applyWording(m_lineUpDialog,
                 {{"TitleText", "app-fantasy-lineup", "Line Up", Upper},
                  {"PointsLabel", "app-fantasy-total-points", "Total Fantasy Points", AsIs, "%1:"}});
    applyWording(m_rankDialog, {{"TitleText", "app-fantasy-contest-rank", "RANK", Upper},
                                {"RankLabel", "app-fantasy-contest-rank", "Rank"},
                                {"NameLabel", "app-fantasy-contest-name", "Name"}});
}

void HistoryScreen::load()
{
    // An open pop-up belongs to a row of the list that is about to be replaced.
    m_lineUpDialog.setVisible(false);
    m_rankDialog.setVisible(false);
    loadContests(CasinoRemoteService::FANTASY_HISTORY, [this](std::vector<FantasyContest> contests) {
        showContests(std::move(contests), "fantasy/ContestHistoryLine",
                     std::bind_front(&HistoryScreen::fillRow, this));
    });
}

void HistoryScreen::fillRow(Clip& row, const FantasyContest& contest)
{
    showText(row, "PlaceText", QString::number(contest.rank));
    showText(row, "WonText", formatChips(contest.win));
    showText(row, "PointsText", pointsText(contest.points));
    showText(row, "EndText", contest.endTime);
    showText(row, "TotalText", formatChips(contest.getPrizePool()));
    // Set for each row, also to false, so a win of 0 is marked as not won.
    row.setProperty("won", contest.win > 0);
    applyWording(row, {{"LineUpsBTN", "app-button-line-ups", "Line Ups", Upper},
                       {"RankBTN", "app-button-rank", "Rank", Upper}});
    // The handler takes a copy of the id, since it may run long after the reference to the contest
    // has ended.
    onButton(row.child("LineUpsBTN"), this, [this, id = contest.entryId] { showLineUp(id); });
    onButton(row.child("RankBTN"), this, [this, id = contest.entryId] { showRanks(id); });
}

void HistoryScreen::showLineUp(const QString& entryId)
{
    Clip& holder = openEmpty(m_lineUpDialog);
    // The total lies outside the emptied rows and would otherwise show the previous entry's points
    // until the reply comes.
    showText(m_lineUpDialog, "TotalPointsText", {});
    // The holder is a child of the lasting dialog, so the reference is still good when the reply
    // arrives.
    loadEntry(entryId, [this, &holder](const EntryDetails& details) {
        showScoredLineup(m_lineUpDialog, holder, details.team, details.contest.sport);
    });
}

void HistoryScreen::showRanks(const QString& entryId)
{
    Clip& holder = openEmpty(m_rankDialog);
    loadEntry(entryId, [&holder, entryId](const EntryDetails& details) {
        // The id is used twice: to choose the standings to show and to mark the user's own row
        // among them.
        renderRanks(holder, details.leadersAnd(entryId), entryId);
    });
}

} // namespace fantasy
