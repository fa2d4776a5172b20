/*
 * Creates rooms, lists and opens them for their members, and renews the members' packages when a
 * new week begins. A room's id is the user id of its owner, so the same number serves to find the
 * room, to notify the owner and to read his token balance. rollRoomsOver runs as a settlement: it
 * marks the rooms that are behind and hands each to rollOver, which renews or suspends the members
 * and then warns the owner if tokens are short. addRooms also registers the other parts of the
 * back office.
 */
#include "server/rooms/Rooms.h"

#include "server/core/Calendar.h"
#include "server/core/Registry.h"
#include "server/rooms/Members.h"
#include "server/wagers/Funding.h"

namespace server {
namespace {

// Since the primary key of `rooms` is a user id, a user can own one room at most. The key of
// `members` starts with the room, so finding the rooms of a user needs the separate index.
constexpr const char* tables = R"(
    CREATE TABLE rooms (
        id   INTEGER PRIMARY KEY REFERENCES users,
        name TEXT NOT NULL,
        week INTEGER NOT NULL -- the start of the last week that it was rolled into
    );
    CREATE TABLE members (
        room_id    INTEGER NOT NULL REFERENCES rooms,
        user_id    INTEGER NOT NULL REFERENCES users,
        standing   INTEGER NOT NULL,
        package    INTEGER NOT NULL,
        next       INTEGER NOT NULL,
        game_limit INTEGER NOT NULL,
        week_limit INTEGER NOT NULL,
        rights     INTEGER NOT NULL,
        invited_at INTEGER NOT NULL,
        PRIMARY KEY (room_id, user_id)
    ) WITHOUT ROWID;
    CREATE INDEX members_by_user ON members (user_id);
    CREATE INDEX members_waiting ON members (standing, package);

    -- `value` is NULL for a line that the owner has removed.
    CREATE TABLE overrides (
        room_id INTEGER NOT NULL REFERENCES rooms,
        game_id INTEGER NOT NULL,
        period  TEXT NOT NULL,
        field   TEXT NOT NULL,
        value   REAL,
        soft    INTEGER NOT NULL,
        ends_at INTEGER NOT NULL,
        PRIMARY KEY (room_id, game_id, period, field)
    ) WITHOUT ROWID;
)";

constexpr qsizetype longestName = 25;

QJsonObject roomJson(const Call& call, const Room& room)
{
    // `next` is the start of the coming week, when the next roll-over falls due.
    return {{"name", room.name}, {"next", displayTime(weekStart(call.now, 1))}};
}

QJsonObject create(Call& call)
{
    const Room room{call.user().id, call.form.text("name", longestName)};
    // The primary key would refuse a second room as well, but this check gives the user a readable
    // answer.
    require(!findRoom(call, room.id), "You already own a room");
    // The current week counts as rolled already, so the first roll-over waits for the next one.
    call.db.run("INSERT INTO rooms (id, name, week) VALUES (?, ?, ?)",
                {room.id, room.name, weekStart(call.now)});
    return {{"pitboss", roomJson(call, room)}};
}

QJsonObject list(Call& call)
{
    // Only accepted memberships are listed, not open invitations. The id settles the order of
    // rooms with the same name.
    const auto rooms = call.db.all("SELECT rooms.id, rooms.name, users.name AS owner FROM members "
                                   "JOIN rooms ON rooms.id = room_id JOIN users ON users.id = room_id "
                                   "WHERE user_id = ? AND standing = ? ORDER BY rooms.name, rooms.id",
                                   {call.user().id, Standing::Accepted});
    return {{"list", toJsonArray(rooms, [](const Row& row) {
                 return QJsonObject{
                     {"id", idText(row.id())}, {"name", row.text("name")}, {"user", row.text("owner")}};
             })}};
}

QJsonObject enter(Call& call)
{
    const Member member = playingMember(call, call.form.id("room_id"));
    return {{"casino", QJsonObject{{"name", findRoom(call, member.room)->name}}},
            {"player", accountDetails(call, member.account())}};
}

QJsonObject enterCasino(Call& call)
{
    playingMember(call, call.form.id("room_id"));
    return {{"player", accountDetails(call, fundingAccount(call, {Play::Casino}))}};
}

void rollOver(Context& context, const Room& room)
{
    int suspended = 0;
    Money weeklyCost;
    for (Member& member : membersOf(context, room.id)) {
        // Members who are not active are neither charged nor told about the week.
        if (!member.active())
            continue;
        tell(context, member.user, RoomNews::Figures, member,
             QString("The week has ended in %1.\nWould you like to see your figures?").arg(room.name));
        // The old package is cleared before the renewal, so a member whose renewal fails is saved
        // without one.
        member.package = 0;
        if (activate(context, member, EntryKind::Reset)) {
            // After a successful renewal `package` is set again, and its price is part of what the
            // same members would cost next week.
            weeklyCost += findPackage(member.package)->price;
            continue;
        }
        saveMember(context, member);
        // Adds 1 only for a member with a package in `next`. One without is suspended too, but
        // does not count towards the notice that the tokens have run out.
        suspended += member.next != 0;
        tell(context, member.user, RoomNews::Suspended, member,
             QString("Your wagering in %1 is suspended until your Pitboss renews your package.")
                 .arg(room.name));
    }

    // The notices to the owner concern no single member, so only the room is filled in.
    const Member nobody{.room = room.id};
    if (suspended > 0) {
        tell(context, room.id, RoomNews::NoTokens, nobody,
             QString("You are out of tokens, and %1 of your players cannot play.\nBuy tokens now?")
                 .arg(suspended));
    } else if (balance(context, {room.id, Purse::Tokens}) < weeklyCost) {
        tell(context, room.id, RoomNews::LowTokens, nobody,
             "Your tokens will not cover next week.\nBuy tokens now?");
    }
}

// Weeks in which no request came are not charged.
void rollRoomsOver(Context& context)
{
    const Instant week = weekStart(context.now);
    // Marking and selecting in one statement means that a later run in the same week finds nothing
    // to do. A room three weeks behind is set straight to the current week and rolled over once.
    for (const Row& row :
         context.db.all("UPDATE rooms SET week = ? WHERE week < ? RETURNING id, name", {week, week}))
        rollOver(context, {row.id(), row.text("name")});
}

} // namespace

void addRooms(Registry& registry)
{
    registry.schema("rooms", {tables});
    registry.post("pitboss/create", create);
    registry.get("pitboss/list", list);
    registry.post("pitboss/enter", enter);
    registry.post("pitboss/casino", enterCasino);
    registry.userDetails([](Call& call, QJsonObject& reply) {
        if (const std::optional<Room> room = findRoom(call, call.user().id))
            reply["pitboss"] = roomJson(call, *room);
    });
    registry.settlement(rollRoomsOver);

    addMembership(registry);
    addLineEntry(registry);
    addRoomReports(registry);
    addRoomWagers(registry);
}

} // namespace server
