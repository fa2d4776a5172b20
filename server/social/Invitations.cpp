/*
 * Records invitations by e-mail or to friends at the social network, and rewards both sides once
 * an invited newcomer has an account. inviteByEmail checks the whole list before it stores or
 * sends anything. Rows stored with `reward_due` wait for rewardAccepted, which runs as a
 * settlement, matches them with users by address, clears the mark, makes the two friends and posts
 * the reward to each.
 */
#include "server/core/Ledger.h"
#include "server/core/Mail.h"
#include "server/core/Registry.h"
#include "server/social/Social.h"
#include "server/world/Names.h"

namespace server {
namespace {

// The partial index holds only the rows that still wait for a reward, which are the ones the
// settlement looks for. One inviter can invite the same person once for each `kind`.
constexpr const char* tables = R"(
    -- `invitee` is an e-mail address in lower case, or an id at the social network.
    CREATE TABLE invitations (
        id         INTEGER PRIMARY KEY,
        inviter_id INTEGER NOT NULL REFERENCES users,
        invitee    TEXT NOT NULL,
        kind       TEXT NOT NULL,
        reward_due INTEGER NOT NULL,
        UNIQUE (inviter_id, invitee, kind)
    );
    CREATE INDEX invitations_waiting ON invitations (invitee) WHERE reward_due;
)";

constexpr Money reward = Money::whole(100'000);
constexpr qsizetype mostAddresses = 20;

// The simulated profiles' friends who do not play.
constexpr Id firstOutsider = 9101;
// With nine of them the ids run from 9101 to 9109, and `invited` accepts no others.
constexpr int outsiderCount = 9;

void record(Call& call, const QString& invitee, const QString& kind, bool rewardDue)
{
    // Repeating an invitation keeps the first row and its `reward_due`. A null string can reach
    // the database as NULL, which the column forbids, and OR IGNORE would then drop the row
    // without a word; IFNULL stores an empty text instead.
    call.db.run("INSERT OR IGNORE INTO invitations (inviter_id, invitee, kind, reward_due) VALUES (?, ?, "
                "IFNULL(?, ''), ?)",
                {call.user().id, invitee, kind, rewardDue});
}

// A member can be invited into a room, but not into the app.
bool mayInvite(Call& call, const QString& address, const QString& kind)
{
    const std::optional<User> member = findUserByEmail(call, address);
    // When a member is found, an empty `kind` refuses him, and any other lets him through unless
    // he is the caller.
    return isEmailAddress(address.trimmed()) &&
           (!member || (!kind.isEmpty() && member->id != call.user().id));
}

QJsonObject inviteByEmail(Call& call)
{
    const QString kind = call.form.optionalText("type", 20);
    const QStringList addresses = call.form.raw("list").split(',', Qt::SkipEmptyParts);
    require(!addresses.isEmpty(), "Please enter at least one email address");
    // The limit applies to the list as typed, before duplicates are removed. Empty parts between
    // commas do not count.
    require(addresses.size() <= mostAddresses, "These are too many addresses");

    QJsonArray wrong;
    QStringList invitees;
    for (const QString& address : addresses) {
        // The loop goes on after a bad address so that the refusal can name all of them, spelled
        // as they were entered.
        if (!mayInvite(call, address, kind))
            wrong.append(address);
        invitees.append(address.trimmed().toLower());
    }
    if (!wrong.isEmpty()) {
        throw Refusal(
            "Nothing was sent: the addresses in red are not valid, or belong to people who already play",
            Code::Invalid, {{"wrong", wrong}});
    }

    // This comes after trimming and lowering the case, so two spellings of one address get a
    // single mail.
    invitees.removeDuplicates();
    const QString subject = call.user().name + (kind == "pitboss" ? " invites you to a room on Kavomark"
                                                                  : " invites you to Kavomark");
    for (const QString& invitee : std::as_const(invitees)) {
        // Decides both the stored mark and the wording: only someone without an account brings a
        // reward. A repeated invitation leaves the stored row alone but is mailed again.
        const bool newcomer = !findUserByEmail(call, invitee);
        record(call, invitee, kind, newcomer);
        sendMail(
            call, invitee, subject,
            newcomer
                ? QString("Sign up with this address, and each of you gets %1 in chips.").arg(reward.text())
                : "The invitation is waiting in the app.");
    }
    return {};
}

QJsonObject outsiders(Call& call)
{
    QJsonArray friends;
    for (int index = 0; index < outsiderCount; ++index)
        friends.append(call.person({.id = firstOutsider + index, .name = personName(firstOutsider, index)}));
    return {{"friends", friends}};
}

QJsonObject invitable(Call& call)
{
    // An account without a social id gets an empty list, not a refusal.
    return call.user().socialId.isEmpty() ? QJsonObject{{"friends", QJsonArray()}} : outsiders(call);
}

QJsonObject invited(Call& call)
{
    require(!call.user().socialId.isEmpty(), "This account is not on the social network", Code::Forbidden);
    for (const Id id : call.form.ids("list")) {
        require(id >= firstOutsider && id < firstOutsider + outsiderCount, "There is no such friend",
                Code::NotFound);
        // Stored with no reward due, so rewardAccepted passes over these rows.
        record(call, idText(id), "", false);
    }
    return {};
}

// Of several who invited the same newcomer, the first is paid.
void rewardAccepted(Context& context)
{
    // With MIN in the query, SQLite takes the plain columns from the row that holds the minimum.
    // If invitations 4 and 9 name the same address, the inviter is the one of number 4.
    const auto accepted =
        context.db.all("SELECT MIN(invitations.id) AS id, inviter_id, invitee, users.id AS newcomer "
                       "FROM invitations JOIN users ON email = invitee WHERE reward_due GROUP BY invitee");
    for (const Row& row : accepted) {
        // Clears the mark on all invitations to this address, not just the one being paid, so the
        // later inviters are not paid by the next run.
        context.db.run("UPDATE invitations SET reward_due = 0 WHERE reward_due AND invitee = ?",
                       {row.text("invitee")});
        befriend(context, row.id("inviter_id"), row.id("newcomer"));
        // The inviter and the newcomer each get the full reward, and both entries carry the id of
        // the invitation.
        for (const Id user : {row.id("inviter_id"), row.id("newcomer")})
            postEntry(context, {{user}, reward, EntryKind::Reward, Category::None, row.id()});
    }
}

} // namespace

void addInvitations(Registry& registry)
{
    registry.schema("invitations", {tables});
    registry.post("users/invite", inviteByEmail);
    registry.get("users/invitable", invitable);
    registry.post("users/invited", invited);
    registry.get("/sim/social/invitable", outsiders, Access::Anyone);
    registry.settlement(rewardAccepted);
}

} // namespace server
