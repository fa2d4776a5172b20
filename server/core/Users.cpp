/*
 * Creates and looks up users and keeps their friendships. The lookups turn rows into User through
 * toUser(), so their queries select all columns of `users`. createUser() inserts the row first,
 * because the ledger entries and friendships that follow refer to its id.
 */
#include "server/core/Users.h"

#include "server/core/Ledger.h"
#include "server/core/Refusal.h"

namespace server {
namespace {

constexpr Money startingChips = Money::whole(10'000);
constexpr Money startingTournamentChips = Money::whole(5'000);

} // namespace

User toUser(const Row& row)
{
    return {row.id(), row.text("name"), row.text("email"), row.text("social_id"), row.flag("house")};
}

User getUser(Context& context, Id id)
{
    const auto user = context.db.one(toUser, "SELECT * FROM users WHERE id = ?", {id});
    require(user.has_value(), "There is no such player", Code::NotFound);
    return *user;
}

std::optional<User> findUserByEmail(Context& context, const QString& email)
{
    // createUser() stores addresses in lower case, so the search has to use the same form.
    return context.db.one(toUser, "SELECT * FROM users WHERE email = ?", {email.trimmed().toLower()});
}

std::vector<User> houseUsers(Context& context)
{
    return context.db.all(toUser, "SELECT * FROM users WHERE house ORDER BY id");
}

Id createUser(Context& context, const User& user)
{
    // An empty email or social id is stored as NULL. As '' it would break the UNIQUE rule for the
    // second user without one.
    const Id id =
        context.db.insert("INSERT INTO users (name, email, social_id, house, created_at) "
                          "VALUES (?, NULLIF(?, ''), NULLIF(?, ''), ?, ?)",
                          {user.name, user.email.toLower(), user.socialId, user.house, context.now});
    // The starting balances are ordinary ledger entries, since a purse has no other record of what
    // it holds.
    postEntry(context, {{id, Purse::Chips}, startingChips, EntryKind::Grant});
    postEntry(context, {{id, Purse::Tournament}, startingTournamentChips, EntryKind::Grant});
    // A new house user is already in this list itself; befriend() skips that pair.
    for (const User& houseUser : houseUsers(context))
        befriend(context, id, houseUser.id);
    return id;
}

void befriend(Context& context, Id one, Id other)
{
    // Writes both directions, because areFriends() and friendsOf() look in only one. Pairs that
    // already exist are ignored, so a repeated call changes nothing.
    if (one != other)
        context.db.run("INSERT OR IGNORE INTO friendships VALUES (?, ?), (?, ?)", {one, other, other, one});
}

bool areFriends(Context& context, Id one, Id other)
{
    return context.db.one("SELECT 1 FROM friendships WHERE user_id = ? AND friend_id = ?", {one, other})
        .has_value();
}

std::vector<User> friendsOf(Context& context, Id user)
{
    return context.db.all(toUser,
                          "SELECT users.* FROM friendships JOIN users ON users.id = friend_id "
                          "WHERE user_id = ? ORDER BY name COLLATE NOCASE",
                          {user});
}

} // namespace server
