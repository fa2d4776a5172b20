/*
 * Turns the server's JSON for sports and leagues into plain structs, with SportInfo reading its
 * leagues through the same LeagueInfo reader that serves separate lists.
 */
#include "sports/lines/rules/Leagues.h"

namespace sports {

std::vector<LeagueInfo> LeagueInfo::listFrom(const Json& leagues, const QString& idKey)
{
    std::vector<LeagueInfo> list;
    for (const Json& league : leagues.list()) {
        list.push_back({.id = league[idKey].text(),
                        .label = league["label"].text(),
                        .labelI18N = league[league.has("labelI18N") ? "labelI18N" : "label"].text(),
                        .state = league["state"].text()});
    }
    return list;
}

SportInfo SportInfo::fromJson(const Json& sport)
{
    return {.labelI18N = sport["labelI18N"].text(),
            .active = sport["active"].truthy(),
            .international = sport["international"].truthy(),
            .leagues = LeagueInfo::listFrom(sport["leagues"], "id")};
}

} // namespace sports
