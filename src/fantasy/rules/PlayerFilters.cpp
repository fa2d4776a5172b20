#include "fantasy/rules/PlayerFilters.h"

#include <algorithm>

namespace fantasy {
namespace {

bool precedes(const FantasyPlayer& one, const FantasyPlayer& other, Column column)
{
    switch (column) {
    case Column::Name: return one.name < other.name;
    case Column::FPPG: return one.FPPG < other.FPPG;
    case Column::OPRK: return one.OPRK < other.OPRK;
    case Column::Salary: return one.salary < other.salary;
    }
    return false;
}

} // namespace

void PlayerFilters::cycleSort(Column column)
{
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
        std::ranges::stable_sort(listed, [this](const FantasyPlayer* one, const FantasyPlayer* other) {
            return descending ? precedes(*other, *one, *sortBy) : precedes(*one, *other, *sortBy);
        });
    }
    return listed;
}

} // namespace fantasy
