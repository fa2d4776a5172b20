#pragma once

#include "fantasy/rules/FantasyTeam.h"

namespace fantasy {

enum class Column { Name, FPPG, OPRK, Salary };

/// Which players the lineup builder lists, and in which order.
struct PlayerFilters {
    static inline const QString ALL = "All";

    /// A tap on a column's heading: ascending, then descending, then the server's order again.
    void cycleSort(Column column);
    /// Those who pass and are not in the team. The pointers are into `players`.
    std::vector<const FantasyPlayer*> apply(const std::vector<FantasyPlayer>& players,
                                            const FantasyTeam& team) const;

    QString position = ALL;
    std::optional<Column> sortBy;
    bool descending = false;
};

} // namespace fantasy
