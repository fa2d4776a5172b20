/*
 * Builds every leaderboard in one reply. `leaderboards` collects standings from two sources:
 * users' balances for the world and friends boards, and, for each tournament league, made-up house
 * results followed by the players' net results from graded wagers. Each collection goes through
 * `ranked`, which sorts it, cuts it and turns it into JSON. Nothing is cached, so each request
 * computes the boards again.
 */
#include "server/core/Dice.h"
#include "server/core/Registry.h"
#include "server/social/Social.h"
#include "server/wagers/Book.h"
#include "server/world/Games.h"

namespace server {
namespace {

constexpr size_t places = 100;
// These must equal `League::name`, because `tournamentResults` files its sums under that name.
// Results in a league not listed here reach no board.
constexpr std::array tournaments{"NFL", "NCAAF", "NBA", "NCAAB", "MLB"};

struct Standing {
    User user;
    Money balance;
};

/// The first hundred, and the caller wherever he stands.
QJsonArray ranked(Call& call, std::vector<Standing> standings)
{
    // Being stable, the sort leaves ties in the order they came in. On the world board, two users
    // with equal balances are ranked by lower id first, and still get different ranks.
    std::ranges::stable_sort(standings, std::greater(), &Standing::balance);
    QJsonArray list;
    for (size_t index = 0; index < standings.size(); ++index) {
        // The loop can't stop at the hundredth entry, since the caller may come later. A caller in
        // place 250 becomes entry 101, with rank 250.
        if (index >= places && standings[index].user.id != call.user().id)
            continue;
        QJsonObject entry = call.person(standings[index].user);
        entry["rank"] = qint64(index + 1);
        entry["balance"] = standings[index].balance.chips();
        list.append(entry);
    }
    return list;
}

std::vector<Standing> byGameChips(Context& context, const std::vector<User>& users)
{
    std::vector<Standing> standings;
    standings.reserve(users.size());
    for (const User& user : users)
        standings.push_back({user, balance(context, {user.id})});
    return standings;
}

/// By league, each player's net result of graded tournament wagers. A ticket counts for its first pick's
/// league.
std::map<QString, std::map<Id, Money>> tournamentResults(Context& context)
{
    // Grouping by wager counts a parlay of three legs once. SQLite takes a bare column beside
    // MIN() from the row with the minimum, which makes game_id that of the first pick. A wager of
    // 100 that lost nets -100, and one that was pushed nets 0.
    const auto wagers = context.db.all(
        "SELECT user_id, payout - risk AS net, game_id, MIN(picks.id) FROM wagers "
        "JOIN picks ON wager_id = wagers.id WHERE purse = ? AND graded_at NOT NULL GROUP BY wagers.id",
        {Purse::Tournament});
    std::map<QString, std::map<Id, Money>> results;
    for (const Row& wager : wagers) {
        if (const std::optional<Game> game = findGame(wager.id("game_id")))
            results[game->league->name][wager.id("user_id")] += wager.money("net");
    }
    return results;
}

// The house users place no wagers, so their results are the world's: different for each league and each day.
std::vector<Standing> houseResults(Context& context, const char* league)
{
    // The whole day number goes into the dice together with the league and the user, so the
    // results change when the day does.
    const auto day = std::chrono::floor<std::chrono::days>(context.now).time_since_epoch().count();
    std::vector<Standing> standings;
    for (const User& user : houseUsers(context))
        standings.push_back({user, Money::whole(Dice(league, {user.id, day}).between(10, 700) * 5)});
    return standings;
}

// Without this, a new world's board would be one long tie.
void giveHouseUsersAPast(Context& context)
{
    for (const User& user : houseUsers(context))
        postEntry(
            context,
            {{user.id}, Money::whole(Dice("fortune", {user.id}).between(100, 9'000) * 5), EntryKind::Grant});
}

QJsonObject leaderboards(Call& call)
{
    std::vector<User> friends = friendsOf(call, call.user().id);
    friends.push_back(call.user());
    QJsonObject reply{
        {"top_world",
         ranked(call, byGameChips(call, call.db.all(toUser, "SELECT * FROM users ORDER BY id")))},
        {"top_friends", ranked(call, byGameChips(call, friends))}};

    auto results = tournamentResults(call);
    for (const char* league : tournaments) {
        std::vector<Standing> standings = houseResults(call, league);
        // For a league without graded wagers, the subscript adds an empty map and the loop does
        // nothing.
        for (const auto& [user, net] : results[league])
            standings.push_back({getUser(call, user), net});
        reply["top_" + QString(league).toLower()] = ranked(call, standings);
    }
    return reply;
}

} // namespace

void addLeaderboards(Registry& registry)
{
    registry.schema("leaderboards", {giveHouseUsersAPast});
    registry.get("top/full", leaderboards);
}

} // namespace server
