/*
 * Draws a team as striped rows, one for each slot of its sport's lineup. showLineup() pairs slots
 * and players by their index, and the mode decides whether a filled slot shows its salary and
 * delete button or its points. showScoredLineup() builds on it for a team with points and adds the
 * total.
 */
#include "fantasy/SlotRows.h"

#include "Utils/Amounts.h"
#include "fantasy/rules/Results.h"
#include "platform/Clip.h"
#include "shell/Wording.h"

namespace fantasy {
namespace {

void fillSlot(const Clip& row, const Slot& slot, const std::optional<FantasyTeamPlayer>& player,
              SlotMode mode)
{
    // Empty and filled slots use separate clips of the same row, so each pair is switched both
    // ways here.
    showChildren(row, {"PositionEmptyText", "AddText"}, !player);
    showChildren(row, {"PositionText", "NameText"}, player.has_value());
    showChildren(row, {"SalaryText", "DelBtn"}, player && mode == SlotMode::Salary);
    showChildren(row, {"PointsText"}, player && mode == SlotMode::Points);

    showText(row, "PositionEmptyText", slot.position);
    showText(row, "PositionText", slot.position);
    showText(row, "AddText", "Add " + slot.kind);
    if (player) {
        showText(row, "NameText", player->name);
        showText(row, "SalaryText", formatChips(player->salary));
        showText(row, "PointsText", pointsText(player->points));
    }
}

} // namespace

Clip& addStripedRow(Clip& holder, const QString& art, int index, const QVariantMap& properties)
{
    Clip& row = holder.add(art, properties);
    row.setObjectName("Row" + QString::number(index));
    // Rows are placed by their own height, which works while the rows of a list share one art: at
    // a height of 30, row 2 starts at 60.
    row.setY(index * row.height());
    stripe(row, index);
    return row;
}

void stripe(Clip& row, int index)
{
    // Frames count from 1, so rows 0, 1, 2 stop at frames 1, 2, 1.
    row.child("mcBG").gotoAndStop(index % 2 + 1);
}

void showLineup(Clip& holder, const FantasyTeam& team, const FantasyTeam::Slots& lineup, SlotMode mode)
{
    holder.removeChildren();
    for (int slot = 0; slot < std::ssize(lineup); ++slot) {
        const QVariantMap editing{{"editing", mode == SlotMode::Salary}};
        fillSlot(addStripedRow(holder, "fantasy/TeamPlayerLine", slot, editing), lineup[slot],
                 team.fantasyPlayers.at(slot), mode);
    }
}

void showScoredLineup(const Clip& parent, Clip& holder, const FantasyTeam& team, const QString& sport)
{
    // The same lineup serves the rows and the total, so the sum covers the slots on show.
    const FantasyTeam::Slots lineup = sportsTeams(sport);
    showLineup(holder, team, lineup, SlotMode::Points);
    showText(parent, "TotalPointsText", pointsText(team.totalPoints(lineup)));
}

} // namespace fantasy
