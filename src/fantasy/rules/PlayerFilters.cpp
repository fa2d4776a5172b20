/*
 * Picks the players to list for a lineup and puts them in order. apply first filters by guid, team
 * and position, then sorts by the column that cycleSort last chose; without a column the input
 * order stays.
 */
#include "fantasy/rules/PlayerFilters.h"

#include <algorithm>
#include <cmath>

namespace fantasy {
namespace {

double figure(const FantasyPlayer& player, Column column)
{
    switch (column) {
    case Column::FPPG: return player.FPPG;
    case Column::OPRK: return player.OPRK;
    case Column::Salary: return player.salary;
    case Column::Name: break;
    }
    // Zero is not NaN, so a sort by name leaves everybody in the known part of the list.
    return 0;
}

bool precedes(const FantasyPlayer& one, const FantasyPlayer& other, Column column)
{
    return column == Column::Name ? one.name < other.name : figure(one, column) < figure(other, column);
}

} // namespace

void PlayerFilters::cycleSort(Column column)
{
    // Compared before sortBy changes. From no sorting, three taps on Salary give ascending,
    // descending, then no column with descending back at false.
    const bool again = sortBy == column;
    sortBy = again && descending ? std::nullopt : std::optional(column);
    descending = again && !descending;
}

std::vector<const FantasyPlayer*> PlayerFilters::apply(const std::vector<FantasyPlayer>& players,
                                                       const FantasyTeam& team) const
{
    std::vector<const FantasyPlayer*> listed;
    for (const FantasyPlayer& player : players) {
        if (!player.guid.isEmpty() && !team.getPlayer(player.guid) &&
            (position == ALL || position == player.position))
            listed.push_back(&player);
    }
    if (sortBy) {
        // A figure that the reply did not give is listed last, whichever way the column runs.
        const auto unknown = std::ranges::stable_partition(
            listed, [this](const FantasyPlayer* player) { return !std::isnan(figure(*player, *sortBy)); });
        std::stable_sort(
            listed.begin(), unknown.begin(), [this](const FantasyPlayer* one, const FantasyPlayer* other) {
                // Descending swaps the arguments instead of negating the result, since equal
                // players must compare false both ways; they then keep their input order.
                return descending ? precedes(*other, *one, *sortBy) : precedes(*one, *other, *sortBy);
            });
    }
    return listed;
}

} // namespace fantasy
