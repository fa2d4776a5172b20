/*
 * Sets up sports betting at the registry: the picks table, the grading of due wagers as a
 * settlement step, then the board and the placing.
 */
#include "server/sports/Sports.h"

#include "server/core/Registry.h"
#include "server/sports/Board.h"
#include "server/sports/Grading.h"
#include "server/sports/Placing.h"

namespace server {
namespace {

// One wager can own several picks; the index finds them by wager.
constexpr const char* tables = R"(
    CREATE TABLE picks (
        id       INTEGER PRIMARY KEY,
        wager_id INTEGER NOT NULL REFERENCES wagers,
        game_id  INTEGER NOT NULL,
        period   TEXT NOT NULL,
        market   INTEGER NOT NULL,
        side     INTEGER NOT NULL,
        points   REAL NOT NULL,
        price    INTEGER NOT NULL
    );
    CREATE INDEX picks_by_wager ON picks (wager_id);
)";

} // namespace

void addSports(Registry& registry)
{
    registry.schema("sports", {tables});
    registry.settlement(gradeDueWagers);
    addBoard(registry);
    addPlacing(registry);
}

} // namespace server
