#pragma once

#include "Utils/Json.h"
#include "sports/lines/rules/Selections.h"

namespace sports {

/// A league as the server lists it.
struct LeagueInfo {
    QString id;
    /// The name that selections keep and links use.
    QString label;
    /// The name to show.
    QString labelI18N;
    /// Of a school league.
    QString state;

    /// The configuration keys its leagues by "id", the league lists by "value".
    static std::vector<LeagueInfo> listFrom(const Json& leagues, const QString& idKey);
    LeagueSelection selection(const QString& sportId) const
    {
        return LeagueSelection::detailed(sportId, id, label);
    }
};

/// A sport of the league configuration.
struct SportInfo {
    QString labelI18N;
    bool active = false;
    bool international = false;
    std::vector<LeagueInfo> leagues;

    /// Inactive and without leagues for a sport that the configuration lacks.
    static SportInfo fromJson(const Json& sport);
};

} // namespace sports
