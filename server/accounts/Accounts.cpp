/*
 * Builds the replies for user details and friend lists, and hooks sign-in and the social network
 * into the same registry. The details reply grows in layers: the player record comes first, then
 * the token packages unless only the player is wanted, then whatever the registered parts write
 * into the same JSON object. The friend lists share one reply shape, and differ only in how the
 * users are chosen.
 */
#include "server/accounts/Accounts.h"

#include "server/accounts/SignIn.h"
#include "server/accounts/SocialNetwork.h"
#include "server/accounts/TokenPackages.h"
#include "server/core/Ledger.h"

namespace server {
namespace {

void createHouseUsers(Context& context)
{
    for (const char* name :
         {"Robin Ashgrove", "Sasha Delmar", "Kit Fennimore", "Morgan Okoro", "Jules Varga", "Remy Tanaka"})
        createUser(context, {.name = name, .house = true});
}

QJsonObject toJson(const TokenPackage& package)
{
    return {{"id", idText(package.id)},
            {"amount", package.price.chips()},
            {"name", package.name},
            {"description", package.description},
            {"game_limit", package.gameLimit.chips()},
            {"week_limit", package.weekLimit.chips()}};
}

QJsonObject userDetails(Call& call, const Registry& registry)
{
    // First, so that the purse leaves out a daily bonus granted below: the app adds that when it is
    // collected.
    QJsonObject reply{{"player", playerDetails(call, call.user())}};
    if (call.form.raw("list") != "player")
        reply["tokens"] = toJsonArray(tokenPackages, toJson);
    for (const DetailsPart& part : registry.detailsParts())
        part(call, reply);
    return reply;
}

QJsonObject friendsReply(const Call& call, const std::vector<User>& users)
{
    return {{"friends", toJsonArray(users, [&](const User& user) { return call.person(user); })}};
}

QJsonObject friends(Call& call)
{
    return friendsReply(call, friendsOf(call, call.user().id));
}

QJsonObject mutualFriends(Call& call)
{
    std::vector<User> users = friendsOf(call, call.user().id);
    // Every id narrows the list further: with two ids, only friends of the caller who are friends
    // of both remain. Without ids, the whole list stays.
    for (const Id other : call.form.ids("id"))
        std::erase_if(users, [&](const User& user) { return !areFriends(call, user.id, other); });
    return friendsReply(call, users);
}

} // namespace

QJsonObject playerDetails(Call& call, const User& user)
{
    QJsonObject player = call.person(user);
    player["chips"] = balance(call, {user.id, Purse::Chips}).chips();
    player["chips_tournament"] = balance(call, {user.id, Purse::Tournament}).chips();
    player["chips_tokens"] = balance(call, {user.id, Purse::Tokens}).chips();
    // The key is left out, not sent empty, for users without a social id.
    if (!user.socialId.isEmpty())
        player["facebook"] = QJsonObject{{"id", user.socialId}};
    return player;
}

void addAccounts(Registry& registry)
{
    registry.schema("accounts", {createHouseUsers});
    // The registry is captured by reference and asked for its parts on each request, so parts
    // registered after this route still appear. It must outlive the handler.
    registry.post("users/details", [&registry](Call& call) { return userDetails(call, registry); });
    registry.get("users/friends", friends);
    registry.get("users/mutual", mutualFriends);
    addSignIn(registry);
    addSocialNetwork(registry);
}

} // namespace server
