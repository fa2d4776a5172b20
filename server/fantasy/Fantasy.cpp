/*
 * Plugs fantasy contests into the server: their tables, their periodic settlement and their
 * requests. Listing and Entering serve the users, while settleDueContests moves stored contests
 * from one status to the next. The rows of these tables are all that the three share.
 */
#include "server/fantasy/Fantasy.h"

#include "server/core/Registry.h"
#include "server/fantasy/Entering.h"
#include "server/fantasy/Listing.h"
#include "server/fantasy/Settling.h"

namespace server {
namespace {

// A house contest has a null creator_id, by which replenishHouseContests finds it. The status
// column holds the numbers of the Status enum, and ownEntries sorts by them, so they must not be
// renumbered. The index on status and starts_at serves the search for pending contests that are
// due.
constexpr const char* tables = R"(
    -- AUTOINCREMENT: house contests that nobody entered are deleted, and their ids must not come back.
    CREATE TABLE contests (
        id           INTEGER PRIMARY KEY AUTOINCREMENT,
        creator_id   INTEGER REFERENCES users,
        name         TEXT NOT NULL,
        head_to_head INTEGER NOT NULL,
        public       INTEGER NOT NULL,
        multiple     INTEGER NOT NULL,
        size         INTEGER NOT NULL,
        fee          INTEGER NOT NULL,
        winners      INTEGER NOT NULL,
        day          TEXT NOT NULL,
        first_game   INTEGER NOT NULL,
        starts_at    INTEGER NOT NULL,
        ends_at      INTEGER NOT NULL,
        status       INTEGER NOT NULL
    );
    CREATE INDEX contests_by_status ON contests (status, starts_at);

    CREATE TABLE contest_guests (
        contest_id INTEGER NOT NULL REFERENCES contests,
        user_id    INTEGER NOT NULL REFERENCES users,
        PRIMARY KEY (contest_id, user_id)
    ) WITHOUT ROWID;

    -- The entry of a house user has neither a wager nor a stored lineup.
    CREATE TABLE contest_entries (
        id         INTEGER PRIMARY KEY AUTOINCREMENT,
        contest_id INTEGER NOT NULL REFERENCES contests,
        user_id    INTEGER NOT NULL REFERENCES users,
        wager_id   INTEGER REFERENCES wagers,
        lineup     TEXT NOT NULL DEFAULT '',
        points     INTEGER NOT NULL DEFAULT 0,
        rank       INTEGER NOT NULL DEFAULT 0
    );
    CREATE INDEX contest_entries_by_contest ON contest_entries (contest_id);
    CREATE INDEX contest_entries_by_user ON contest_entries (user_id);
)";

} // namespace

void addFantasy(Registry& registry)
{
    registry.schema("fantasy", {tables});
    registry.settlement(fantasy::settleDueContests);
    fantasy::addListing(registry);
    fantasy::addEntering(registry);
}

} // namespace server
