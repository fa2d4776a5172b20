#include "server/accounts/SocialNetwork.h"

#include "server/core/Credentials.h"
#include "server/core/Registry.h"

namespace server {
namespace {

// Longer than any session, so that the app can renew an expired session with it.
constexpr Seconds tokenLifetime = std::chrono::days(365);

// Their accounts exist from the start, so that one can be invited before it has ever signed in.
void createProfiles(Context& context)
{
    std::vector<Id> earlier;
    for (const char* name : {"Alex Marlowe", "Billie Navarro", "Casey Lindqvist", "Devon Achebe"}) {
        const Id id = createUser(context, {.name = name, .socialId = QString::number(9001 + earlier.size())});
        for (const Id other : earlier)
            befriend(context, id, other);
        earlier.push_back(id);
    }
}

QJsonObject profiles(Call& call)
{
    const auto users = call.db.all(toUser, "SELECT * FROM users WHERE social_id NOT NULL ORDER BY id");
    return {
        {"profiles", toJsonArray(users, [&](const User& user) {
             return QJsonObject{{"id", user.socialId}, {"name", user.name}, {"photo", call.photo(user.id)}};
         })}};
}

QJsonObject token(Call& call)
{
    const auto user = call.db.one("SELECT id FROM users WHERE social_id = ?", {call.form.text("id")});
    require(user.has_value(), "There is no such profile", Code::NotFound);
    return {{"token", issueToken(call, TokenKind::Social, {user->id(), tokenLifetime})}};
}

} // namespace

void addSocialNetwork(Registry& registry)
{
    registry.schema("social", {createProfiles});
    registry.get("/sim/social/profiles", profiles, Access::Anyone);
    registry.post("/sim/social/token", token, Access::Anyone);
}

} // namespace server
