/*
 * Turns a JSON list of games into flat table rows, parsing a game at a time and opening a new
 * group when its sport or league differs from the row before.
 */
#include "pitboss/rules/Positions.h"

namespace pitboss {

Position Position::fromJson(const Json& game)
{
    Position position{.eventId = game["event_id"].text(),
                      .sport = game["sport"].text(),
                      .league = game["league"].text(),
                      .start = game["start"].text(),
                      .homeTeam = game["home_team"].text(),
                      .awayTeam = game["away_team"].text(),
                      .amounts = {}};
    for (size_t spot = 0; spot < SPOTS.size(); ++spot) {
        // A spot without a truthy amount stays empty instead of becoming 0.
        if (const Json amount = game["bets"][SPOTS[spot].side][SPOTS[spot].line]; amount.truthy())
            position.amounts[spot] = amount.number();
    }
    return position;
}

std::vector<PositionRow> groupPositions(const Json& games, const QString& sport)
{
    std::vector<PositionRow> rows;
    for (const Json& game : games.list()) {
        const Position position = Position::fromJson(game);
        if (!sport.isEmpty() && position.sport != sport)
            continue;
        // Only neighbours are compared, so games of leagues A, B, A give three groups.
        if (rows.empty() || rows.back().position.group() != position.group()) {
            rows.push_back({PositionRow::Caption, position});
            rows.push_back({PositionRow::Heading, position});
        }
        // A heading resets the stripes: the first game is plain, the second striped, the third
        // plain.
        const bool striped = rows.back().kind == PositionRow::Game && !rows.back().striped;
        rows.push_back({PositionRow::Game, position, striped});
    }
    return rows;
}

} // namespace pitboss
