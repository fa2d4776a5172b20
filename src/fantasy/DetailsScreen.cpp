/*
 * Shows one contest entry: its scored lineup, the payouts and a grid of the entrants.
 * renderDetails keeps the contest and a team, draws from them, and ends in resume, which sets up
 * the watch for the contest's start. The edit button passes both on to whoever listens and is
 * offered only until that start.
 */
#include "fantasy/DetailsScreen.h"

#include "Utils/Amounts.h"
#include "Utils/Buttons.h"
#include "fantasy/SlotRows.h"
#include "platform/Clock.h"
#include "shell/Phrases.h"

namespace fantasy {

using enum Wording::Case;

DetailsScreen::DetailsScreen(Clip& holder, QObject* section)
    : Screen(holder, section)
{
    onButton(child("EditBTN"), this, [this] {
        // The watch must not tick on while another screen is in front; resume sets it up again on
        // the way back.
        m_startCheck.stop();
        emit editWanted(m_contest, m_team);
    });
    initializeI18N(this, [this] { onI18N(); });
}

void DetailsScreen::onI18N()
{
    labelBanner();
    applyWording(clip(), {{"TitleText", "app-fantasy-contest-details", "Contest Details", Upper},
                          {"PlayersLabel", "app-fantasy-contest-players", "PLAYERS", Upper},
                          {"PrizeLabel", "app-fantasy-contest-payouts", "PRIZE PAYOUTS", Upper},
                          {"LineupLabel", "app-fantasy-contest-clineup", "CONTEST LINEUP", Upper},
                          {"EditBTN", "app-fantasy-edit-lineup", "Edit Lineup", Upper},
                          {"PointsLabel", "app-fantasy-total-points", "Total Fantasy Points", AsIs, "%1:"},
                          {"RankLabel", "app-fantasy-contest-rank", "Rank", Upper}});
}

void DetailsScreen::renderDetails(const EntryDetails& details)
{
    m_contest = details.contest;
    // The team is copied into shared ownership because the line-up screen is handed the same
    // pointer and edits that object in place.
    m_team = std::make_shared<FantasyTeam>(details.team);

    showBanner(m_contest, "RankText", m_contest.rank, m_contest.entries);
    showScoredLineup(clip(), child("TeamContainer"), *m_team, m_contest.sport);
    // The entrants get the height that the payouts leave.
    clearRows();
    renderPayouts();
    showGrid({.line = "fantasy/ParticipantLine",
              .tile = "fantasy/ContestPlayerItem",
              .columns = 3,
              .leastLines = 7},
             int(details.players.size()), [players = details.players](Clip& tile, int index) {
                 showText(tile, "NameText", players[index].name);
             });
    resume();
}

void DetailsScreen::renderPayouts()
{
    Clip& holder = child("WinnerContainer");
    holder.removeChildren();
    // Each row starts where the last one ended: two rows 30 high sit at 0 and 30, and the holder
    // becomes 60 high. Without payouts it shrinks to 0.
    qreal height = 0;
    for (const Payout& payout : payoutsOf(m_contest)) {
        Clip& row = holder.add("fantasy/KVWinDAta", {{"y", height}});
        showText(row, "KeyText", payout.place);
        showText(row, "ValueText", formatChips(payout.amount));
        height += row.height();
    }
    holder.setHeight(height);
}

void DetailsScreen::resume()
{
    watchStart([this] { checkStart(); });
    // Checked at once too, so that the button is right before the first tick.
    checkStart();
}

void DetailsScreen::checkStart()
{
    const bool started = m_contest.hasStarted(currentTime());
    child("EditBTN").setVisible(!started);
    if (started)
        m_startCheck.stop();
}

} // namespace fantasy
