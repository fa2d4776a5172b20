/*
 * Loads and saves the members of rooms, works out the limits that apply, and moves the tokens and
 * chips behind a week of play. activate is the central path: it charges the room's tokens, puts
 * the next package in force, saves the member and has fillPurse set his chips. A Member is a copy
 * in memory, so a change lasts once saveMember has written it.
 */
#include "server/rooms/Members.h"

#include "server/core/Calendar.h"
#include "server/core/Notifications.h"

namespace server {
namespace {

constexpr Money noGameLimit = Money::whole(1'000'000'000);
constexpr Money noWeekLimit = Money::whole(100'000'000);

// Own 500 and package 300 give 300; own 0 and package 300 give 300 too; 0 and 0 give the value of
// none.
Money limitInForce(Money own, Money ofPackage, Money none)
{
    const Money most = ofPackage > Money() ? ofPackage : none;
    return own > Money() ? std::min(own, most) : most;
}

} // namespace

std::optional<Room> findRoom(Context& context, Id id)
{
    return context.db.one(
        [](const Row& row) {
            return Room{row.id(), row.text("name")};
        },
        "SELECT * FROM rooms WHERE id = ?", {id});
}

Room ownRoom(Call& call)
{
    const std::optional<Room> room = findRoom(call, call.user().id);
    require(room.has_value(), "You do not own a room", Code::Forbidden);
    return *room;
}

Money Member::effectiveGameLimit() const
{
    // An active member's package must exist in tokenPackages, since the pointer is used unchecked.
    return limitInForce(gameLimit, active() ? findPackage(package)->gameLimit : Money(), noGameLimit);
}

Money Member::effectiveWeekLimit() const
{
    return limitInForce(weekLimit, active() ? findPackage(package)->weekLimit : Money(), noWeekLimit);
}

const TokenPackage* findPackage(Id id)
{
    const auto found = std::ranges::find(tokenPackages, id, &TokenPackage::id);
    return found == tokenPackages.end() ? nullptr : &*found;
}

Member toMember(const Row& row)
{
    return {.room = row.id("room_id"),
            .user = row.id("user_id"),
            .standing = row.as<Standing>("standing"),
            .package = row.id("package"),
            .next = row.id("next"),
            .gameLimit = row.money("game_limit"),
            .weekLimit = row.money("week_limit"),
            .rights = row.as<int>("rights"),
            .invitedAt = row.instant("invited_at")};
}

std::optional<Member> findMember(Context& context, Id room, Id user)
{
    return context.db.one(toMember, "SELECT * FROM members WHERE room_id = ? AND user_id = ?", {room, user});
}

std::vector<Member> membersOf(Context& context, Id room)
{
    return context.db.all(
        toMember,
        "SELECT members.* FROM members JOIN users ON id = user_id WHERE room_id = ? ORDER BY name, id",
        {room});
}

void saveMember(Context& context, const Member& member)
{
    // Writes the whole row, so a member built from defaults overwrites the rights and limits
    // stored before.
    context.db.run("INSERT OR REPLACE INTO members (room_id, user_id, standing, package, next, game_limit, "
                   "week_limit, rights, invited_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {member.room, member.user, member.standing, member.package, member.next, member.gameLimit,
                    member.weekLimit, member.rights, member.invitedAt});
}

Member playingMember(Call& call, Id room)
{
    const std::optional<Member> member = findMember(call, room, call.user().id);
    // A deleted player passes here and is stopped below, as deletePlayer clears his package; he is
    // told of a suspension.
    require(member && (member->standing == Standing::Accepted || member->standing == Standing::Deleted),
            "You are not a player of this room", Code::Forbidden);
    require(member->active(), "Wagering has been suspended", Code::Suspended);
    return *member;
}

Money weekResult(Context& context, const Member& member)
{
    // SUM without GROUP BY yields one row even when nothing matches, so the result can be
    // dereferenced. Rows of Category::None are left out; a fill counted as a win would raise the
    // next fill.
    return context.db
        .one("SELECT SUM(amount) AS net FROM ledger WHERE user_id = ? AND purse = ? AND room_id = ? AND "
             "category != ? AND at >= ?",
             {member.user, Purse::Room, member.room, Category::None, weekStart(context.now)})
        ->money("net");
}

void fillPurse(Context& context, const Member& member, EntryKind kind, Instant at)
{
    // A limit of 500 and a result of -200 make 300; with 250 in the purse, 50 is added. Losses
    // beyond the limit leave 0.
    const Money target = std::max(member.effectiveWeekLimit() + weekResult(context, member), Money());
    const Money change = target - balance(context, member.account());
    // A reset is a row of the history even when it moves nothing.
    if (change != Money() || kind == EntryKind::Reset)
        postEntry(context, {.account = member.account(), .amount = change, .kind = kind, .at = at});
}

bool activate(Context& context, Member& member, EntryKind fill)
{
    // Null when next is 0 or unknown. The checks come before the first change, so false leaves
    // member and tokens as they were.
    const TokenPackage* package = findPackage(member.next);
    const Account tokens{member.room, Purse::Tokens};
    if (member.standing != Standing::Accepted || !package || balance(context, tokens) < package->price)
        return false;

    postEntry(context, {tokens, -package->price, EntryKind::Package, Category::None, member.user});
    member.package = package->id;
    // The own limit is cut to the package: under 500, 800 becomes 500 and so does 0. A package
    // without a limit changes nothing.
    member.gameLimit = limitInForce(member.gameLimit, package->gameLimit, member.gameLimit);
    member.weekLimit = limitInForce(member.weekLimit, package->weekLimit, member.weekLimit);
    saveMember(context, member);
    // Must follow the change of package, from which fillPurse reads the limit. A reset is dated at
    // the start of the week, ahead of its play.
    fillPurse(context, member, fill, fill == EntryKind::Reset ? weekStart(context.now) : context.now);
    return true;
}

void tell(Context& context, Id user, RoomNews news, const Member& about, const QString& message)
{
    // News for the owner comes from the member, and the reverse; an id of 0 means no sender.
    const Id sender = user == about.room ? about.user : about.room;
    notify(context, user,
           {Topic::Pitboss, int(news), about.room, message, sender ? std::optional(sender) : std::nullopt});
}

} // namespace server
