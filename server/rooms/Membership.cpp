/*
 * Runs the life of a membership: invitation, answer, package, deletion. Owners invite, delete and
 * change settings; invited users accept or decline; settleMembership moves matters on without a
 * request. The state is in the Member row: standing says how far it has come, next what is to be
 * paid for, package what is in force. Play starts once an accepted member's next package is paid
 * for, which answer, saveAll and settleMembership try.
 */
#include "server/accounts/Accounts.h"
#include "server/core/Calendar.h"
#include "server/core/Registry.h"
#include "server/panels/Results.h"
#include "server/rooms/Members.h"
#include "server/rooms/Rooms.h"

namespace server {
namespace {

/// Long enough for the owner to find them among the invited players and give them a package.
constexpr Seconds houseAnswerDelay = 30s;

void invite(Context& context, const Room& room, Id user)
{
    const std::optional<Member> known = findMember(context, room.id, user);
    // Does nothing for the owner himself or for a member already invited or accepted. One who
    // declined or was deleted may be invited anew.
    if (user == room.id ||
        (known && (known->standing == Standing::Invited || known->standing == Standing::Accepted)))
        return;
    // A fresh row: earlier limits and packages are dropped, and the rights return to their
    // default.
    const Member member{.room = room.id, .user = user, .invitedAt = context.now};
    saveMember(context, member);
    tell(context, user, RoomNews::Invited, member,
         QString("%1 invites you to play in the room %2.").arg(getUser(context, room.id).name, room.name));
}

QJsonObject inviteFriends(Call& call)
{
    const Room room = ownRoom(call);
    std::vector<Id> invitees = call.form.ids("ids");
    // Those of the social network who have no account cannot be reached from here.
    for (const Id socialId : call.form.ids("uids")) {
        if (const auto row = call.db.one("SELECT id FROM users WHERE social_id = ?", {idText(socialId)}))
            invitees.push_back(row->id());
    }
    for (const Id user : invitees) {
        // invite does not ask for friendship, as it serves mailed invitations too, so the check
        // stands here.
        require(areFriends(call, room.id, user), "You can invite only your friends", Code::Forbidden);
        invite(call, room, user);
    }
    return {};
}

void activateOrAskForTokens(Context& context, Member& member)
{
    // The order matters: activate pays when it succeeds, so it is tried last. Without a next
    // package the owner is told nothing.
    if (member.standing == Standing::Accepted && member.next != 0 && !activate(context, member)) {
        tell(context, member.room, RoomNews::NoTokens, member,
             QString("%1 cannot play until you have the tokens for the package.\nBuy tokens now?")
                 .arg(getUser(context, member.user).name));
    }
}

// A package chosen while the invitation was open is paid for here, by the last call; after a
// refusal that call does nothing.
void answer(Context& context, Member member, Standing standing)
{
    const bool accepted = standing == Standing::Accepted;
    member.standing = standing;
    saveMember(context, member);
    tell(context, member.room, accepted ? RoomNews::Accepted : RoomNews::Declined, member,
         QString("%1 has %2 your invitation.")
             .arg(getUser(context, member.user).name, accepted ? "accepted" : "declined"));
    activateOrAskForTokens(context, member);
}

// An invitation is named by its room.
Action answering(Standing standing)
{
    // Makes the handlers of both answers. Once answered, an invitation is no longer Invited, so a
    // second answer is refused.
    return [standing](Call& call) {
        const std::optional<Member> member = findMember(call, call.form.id("id"), call.user().id);
        require(member && member->standing == Standing::Invited, "This invitation is not open",
                Code::NotFound);
        answer(call, *member, standing);
        return QJsonObject();
    };
}

Member playerOf(Context& context, const Room& room, Id user)
{
    const std::optional<Member> member = findMember(context, room.id, user);
    // Those invited or declined count as players here, so an owner can choose a package before
    // they accept.
    require(member && member->standing != Standing::Deleted, "There is no such player in your room",
            Code::NotFound);
    return *member;
}

QJsonObject deletePlayer(Call& call)
{
    const Room room = ownRoom(call);
    Member member = playerOf(call, room, call.form.id("id"));
    // Must read the standing before it changes below. A mere invitation is withdrawn without a
    // message.
    if (member.standing == Standing::Accepted)
        tell(call, member.user, RoomNews::Deleted, member,
             QString("You are no longer a player of %1.").arg(room.name));
    member.standing = Standing::Deleted;
    // Clearing the package is what makes playingMember refuse him, since it lets the standing
    // Deleted through. The row stays, and a later invitation replaces it.
    member.package = member.next = 0;
    saveMember(call, member);
    return {};
}

// Unlike weekResult, this counts a wager when it is graded: an open stake of 50 is 0 here and -50
// there.
Money weekTotal(Context& context, const Member& member)
{
    Money total;
    for (const PlayResult& result : playResults(context, member.account(), weekStart(context.now), 7))
        total += result.net;
    return total;
}

QJsonObject players(Call& call)
{
    const Room room = ownRoom(call);
    // Totals take several queries per member, so they are worked out on request.
    const bool withTotals = call.form.flag("calc");
    const auto toJson = [&](const Member& member) {
        QJsonObject entry = call.person(getUser(call, member.user));
        entry["accepted"] = int(member.standing == Standing::Accepted);
        entry["declined"] = int(member.standing == Standing::Declined);
        entry["deleted"] = int(member.standing == Standing::Deleted);
        entry["active"] = int(member.active());
        entry["token"] = member.package;
        entry["next"] = member.next ? idText(member.next) : QString("");
        entry["game_limit"] = member.gameLimit.chips();
        entry["week_limit"] = member.weekLimit.chips();
        for (size_t right = 0; right < rightFields.size(); ++right)
            entry[rightFields[right]] = int(member.may(Right(right)));
        if (withTotals)
            entry["week_total"] = weekTotal(call, member).chips();
        return entry;
    };
    return {{"players", toJsonArray(membersOf(call, room.id), toJson)},
            {"player", playerDetails(call, call.user())}};
}

Money readLimit(const QJsonValue& value, Money most)
{
    // A value that is not a number becomes -1 and is refused. 0 passes and leaves the limit to the
    // package.
    const double chips = value.toDouble(-1);
    require(chips >= 0 && chips <= Money::limit().chips(), "A limit must be a number, and not negative");
    require(most == Money() || Money::rounded(chips) <= most,
            "A limit is above what the player's package allows");
    return Money::rounded(chips);
}

void applySettings(Member& member, const QJsonObject& settings)
{
    // A missing key changes nothing; null becomes 0 and clears the next package.
    if (const QJsonValue next = settings["next"]; !next.isUndefined()) {
        member.next = next.toVariant().toLongLong();
        require(next.isNull() || findPackage(member.next), "There is no such package");
    }
    // Read after next was set, because a member without a package is measured by the one he is
    // about to get. An active one is held to the package paid for; activate trims the limits when
    // the next begins.
    const TokenPackage* governing = findPackage(member.active() ? member.package : member.next);
    if (settings.contains("game_limit"))
        member.gameLimit = readLimit(settings["game_limit"], governing ? governing->gameLimit : Money());
    if (settings.contains("week_limit"))
        member.weekLimit = readLimit(settings["week_limit"], governing ? governing->weekLimit : Money());
    for (size_t right = 0; right < rightFields.size(); ++right) {
        // Clears the bit, then sets it if granted: 127 without right 1 is 127 & ~2 = 125.
        if (const QJsonValue granted = settings[rightFields[right]]; granted.isBool())
            member.rights = (member.rights & ~(1 << right)) | int(granted.toBool()) << right;
    }
}

QJsonObject saveAll(Call& call)
{
    const Room room = ownRoom(call);
    const QJsonObject data = call.form.json("data").object();
    for (auto entry = data.begin(); entry != data.end(); ++entry) {
        Member member = playerOf(call, room, entry.key().toLongLong());
        applySettings(member, entry->toObject());
        saveMember(call, member);
        // A new week limit reaches the purse at once: raised from 300 to 500 with a result of
        // -100, the purse goes from 200 to 400.
        if (member.active())
            fillPurse(call, member, EntryKind::Grant, call.now);
        else
            activateOrAskForTokens(call, member);
    }
    return {};
}

// An invitation by e-mail becomes one into the room as soon as its address belongs to a user.
void deliverMailedInvitations(Context& context)
{
    const auto mailed = context.db.all(
        "SELECT invitations.id, rooms.id AS room, rooms.name, users.id AS user FROM invitations "
        "JOIN rooms ON rooms.id = inviter_id JOIN users ON email = invitee "
        "WHERE kind = 'pitboss' AND NOT reward_due");
    for (const Row& row : mailed) {
        // Deleted even if invite then does nothing, so that the next run does not deliver it
        // again.
        context.db.run("DELETE FROM invitations WHERE id = ?", {row.id()});
        invite(context, {row.id("room"), row.text("name")}, row.id("user"));
    }
}

// Players waiting for tokens get a plain activate, as activateOrAskForTokens would tell the owner
// again at every run.
void settleMembership(Context& context)
{
    deliverMailedInvitations(context);

    const auto houseInvitees = context.db.all(toMember,
                                              "SELECT members.* FROM members JOIN users ON id = user_id "
                                              "WHERE standing = ? AND house AND invited_at <= ?",
                                              {Standing::Invited, context.now - houseAnswerDelay});
    // House players take the path of any other answer: the owner is told, and a package already
    // chosen is paid for.
    for (const Member& member : houseInvitees)
        answer(context, member, Standing::Accepted);

    // Whoever waits for tokens plays as soon as his Pitboss has bought them.
    for (Member& member :
         context.db.all(toMember, "SELECT * FROM members WHERE standing = ? AND package = 0 AND next != 0",
                        {Standing::Accepted}))
        activate(context, member);
}

} // namespace

void addMembership(Registry& registry)
{
    registry.get("pitboss/players", players);
    registry.post("pitboss/invite", inviteFriends);
    registry.post("pitboss/accept", answering(Standing::Accepted));
    registry.post("pitboss/decline", answering(Standing::Declined));
    registry.post("pitboss/delete", deletePlayer);
    registry.post("pitboss/multisave", saveAll);
    registry.settlement(settleMembership);
}

} // namespace server
