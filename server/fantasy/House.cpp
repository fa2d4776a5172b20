/*
 * Keeps house contests on offer and fills seats with house users. replenishHouseContests creates
 * one contest for each coming game that has none yet, and seatHouseUsers adds entries both then
 * and later, up to a total the caller names. What is drawn here comes from Dice seeded with a
 * game, contest or entry id, so a later call repeats the same choices without anything being
 * stored. Changing a seed or the order of the draws therefore also changes contests already in
 * play.
 */
#include "server/fantasy/House.h"

#include "server/core/Calendar.h"
#include "server/core/Dice.h"
#include "server/core/Users.h"

namespace server::fantasy {
namespace {

/// A new contest leaves at least this long to pick a lineup.
constexpr Seconds shortestNotice = 3min;
// Together with shortestNotice this leaves a window of 30 minutes: a game gets its contest when it
// is between 3 and 33 minutes away.
constexpr Seconds horizon = 33min;

struct Offer {
    const char* name;
    int size;
    int fee;
    int winners;
};

/// With six house users, a contest of more than six must allow several entries.
constexpr int largestSingleEntry = 6;
// Offers do not pass through requestedContest, so they must keep its rules themselves: an allowed
// prize structure, and an even size for a 50/50.
constexpr std::array<Offer, 7> offers{{{"Quick Duel", 2, 50, 1},
                                       {"Double Up", 10, 25, fiftyFifty},
                                       {"Podium Chase", 6, 100, 3},
                                       {"Big Field Classic", 20, 20, 5},
                                       {"High Roller Duel", 2, 500, 1},
                                       {"Rookie Cup", 4, 10, 2},
                                       {"Sharpshooter", 5, 200, 1}}};

// Takes all other leagues that have a circuit, but one school league per sport. Only the last
// league chosen is compared, so this relies on leagues() keeping the school leagues of a sport
// together.
std::vector<const League*> houseLeagues()
{
    std::vector<const League*> chosen;
    for (const League& league : leagues()) {
        const bool firstOfItsSport = !league.isSchool() || chosen.empty() || !chosen.back()->isSchool() ||
                                     chosen.back()->sport != league.sport;
        if (circuitOf(&league) && firstOfItsSport)
            chosen.push_back(&league);
    }
    return chosen;
}

void offerContest(Context& context, const Game& game)
{
    // Consecutive games of a league take the offers in turn.
    const Offer& offer = offers.at(size_t(game.id / leagueIdLimit + game.league->id) % offers.size());
    Contest contest{.name = game.league->name + ' ' + offer.name,
                    .headToHead = offer.size == 2,
                    .multiple = offer.size > largestSingleEntry,
                    .size = offer.size,
                    .fee = Money::whole(offer.fee),
                    .winners = offer.winners,
                    .day = toEastern(game.start).date(),
                    .slate = Slate(game)};
    storeContest(context, contest);
    // The upper bound is two thirds of the size, rounded down: 1 for a duel, 13 for a contest of
    // 20. A seat is thus left for people.
    seatHouseUsers(context, contest, Dice("early entries", {game.id}).between(1, offer.size * 2 / 3));
}

} // namespace

// Calling it again adds nothing for games already covered. Looking at pending contests is enough,
// because a game at least three minutes away cannot have a started one.
void replenishHouseContests(Context& context)
{
    QSet<Id> offered;
    for (const Row& row : context.db.all(
             "SELECT first_game FROM contests WHERE status = ? AND creator_id IS NULL", {Status::Pending}))
        offered += row.id("first_game");

    for (const League* league : houseLeagues()) {
        for (const Game& game : gamesBetween(*league, context.now + shortestNotice, context.now + horizon)) {
            if (!offered.contains(game.id))
                offerContest(context, game);
        }
    }
}

void seatHouseUsers(Context& context, const Contest& contest, int entries)
{
    std::vector<User> users = houseUsers(context);
    std::erase_if(users, [&](const User& user) { return !admits(context, contest, user.id); });
    Dice("house seats", {contest.id}).shuffle(users);

    // They sit down in the same order each time, so those who have entered are the first of the list.
    const std::vector<Entrant> entrants = entrantsOf(context, contest.id);
    // House entries have no wager, so their number is also the index of the next user in the
    // shuffled list.
    size_t seated = std::ranges::count(entrants, 0, &Entrant::wager);
    // Entries of people count towards the total. With 5 entrants, 3 of them from the house, and a
    // target of 8, it seats users 3, 4 and 5.
    for (auto taken = std::ssize(entrants); taken < entries; ++taken, ++seated) {
        // In a player's contest the list is used once. In a house contest the index wraps: with
        // six users, the eighth house entry goes to users[1]. The check for an empty list also
        // prevents a division by zero.
        if (users.empty() || (contest.creator && seated >= users.size()))
            return;
        context.db.run("INSERT INTO contest_entries (contest_id, user_id) VALUES (?, ?)",
                       {contest.id, users[seated % users.size()].id});
    }
}

Lineup houseLineup(Id entry, const QStringList& positions, const std::vector<Athlete>& athletes)
{
    // Begins with the cheapest lineup, and tries one dearer player after another while the cap allows.
    Lineup lineup;
    std::vector<int> salaries;
    const auto isFree = [&](const Athlete& athlete, const QString& position) {
        return athlete.position == position && std::ranges::count(lineup, athlete.id) == 0;
    };
    for (const QString& position : positions) {
        // Searching from the back finds the cheapest only because Slate::athletes sorts the
        // dearest first. There is a free one for each slot, since each team brings at least as
        // many players for a position as the lineup takes.
        const auto cheapest = std::find_if(athletes.rbegin(), athletes.rend(),
                                           [&](const Athlete& athlete) { return isFree(athlete, position); });
        lineup.push_back(cheapest->id);
        salaries.push_back(cheapest->salary);
    }

    Dice dice("house lineup", {entry});
    int left = salaryCap - std::accumulate(salaries.begin(), salaries.end(), 0);
    for (size_t attempt = 0; attempt < athletes.size(); ++attempt) {
        const int slot = dice.below(positions.size());
        const Athlete& candidate = dice.pick(athletes);
        const int extra = candidate.salary - salaries[slot];
        // For example, with 2000 left, a player of 5500 replaces one of 4000 and leaves 500. One
        // who costs 6500 would need 2500 and is passed over.
        if (isFree(candidate, positions[slot]) && extra > 0 && extra <= left) {
            lineup[slot] = candidate.id;
            salaries[slot] = candidate.salary;
            left -= extra;
        }
    }
    return lineup;
}

} // namespace server::fantasy
