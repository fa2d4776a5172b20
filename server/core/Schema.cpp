/*
 * Holds the SQL for the shared tables and hands it to the registry as the first migration of the
 * area "core". It runs when Registry::migrate() finds no stored version for that area.
 */
#include "server/core/Schema.h"

#include "server/core/Registry.h"

namespace server {
namespace {

// `email` and `social_id` may be NULL because SQLite lets a UNIQUE column hold many NULLs, one for
// each user without that sign-in. The CHECK on `balance` backs up the test in postEntry().
// `room_id` is NOT NULL, with 0 for purses outside a room, because the balance query compares it
// with "=", which never matches NULL.
constexpr const char* tables = R"(
    CREATE TABLE users (
        id            INTEGER PRIMARY KEY,
        name          TEXT NOT NULL,
        email         TEXT UNIQUE,
        password_hash TEXT,
        social_id     TEXT UNIQUE,
        house         INTEGER NOT NULL,
        activated     INTEGER NOT NULL DEFAULT 0,
        created_at    INTEGER NOT NULL
    );

    -- Each friendship is there in both directions.
    CREATE TABLE friendships (
        user_id   INTEGER NOT NULL REFERENCES users,
        friend_id INTEGER NOT NULL REFERENCES users,
        PRIMARY KEY (user_id, friend_id)
    ) WITHOUT ROWID;

    CREATE TABLE tokens (
        hash       BLOB PRIMARY KEY,
        kind       INTEGER NOT NULL,
        user_id    INTEGER NOT NULL REFERENCES users,
        issued_at  INTEGER NOT NULL,
        expires_at INTEGER NOT NULL
    ) WITHOUT ROWID;

    CREATE TABLE ledger (
        id        INTEGER PRIMARY KEY,
        user_id   INTEGER NOT NULL REFERENCES users,
        purse     INTEGER NOT NULL,
        room_id   INTEGER NOT NULL,
        amount    INTEGER NOT NULL,
        balance   INTEGER NOT NULL CHECK (balance >= 0),
        kind      INTEGER NOT NULL,
        category  INTEGER NOT NULL,
        reference INTEGER NOT NULL,
        at        INTEGER NOT NULL
    );
    CREATE INDEX ledger_by_account ON ledger (user_id, purse, room_id);
    CREATE INDEX ledger_by_room ON ledger (room_id, at);

    CREATE TABLE notifications (
        id         INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id    INTEGER NOT NULL REFERENCES users,
        bet_type   TEXT NOT NULL,
        bet_code   INTEGER NOT NULL,
        event_id   TEXT NOT NULL,
        sender_id  INTEGER REFERENCES users,
        message    TEXT NOT NULL,
        read       INTEGER NOT NULL DEFAULT 0,
        created_at INTEGER NOT NULL
    );
    CREATE INDEX notifications_by_user ON notifications (user_id);
)";

} // namespace

void addCoreSchema(Registry& registry)
{
    // The place in this list is the version: this script takes "core" from 0 to 1, and further
    // changes go after it.
    registry.schema("core", {tables});
}

} // namespace server
