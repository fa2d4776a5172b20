/*
 * Builds what a contest is played on: a slate of games that start close together, the athletes in
 * them with salaries, and their points as time passes. A table of disciplines ties a league to its
 * positions, and circuitOf tells whether a league has one. Athletes and points are not stored but
 * drawn from Dice seeded with ids, so each call gives the same result. Entering, the house and the
 * standings all rely on this when they look up an id in a freshly built list.
 */
#include "server/fantasy/Slate.h"

#include "server/core/Calendar.h"
#include "server/core/Dice.h"
#include "server/world/Names.h"

#include <QTimeZone>

namespace server::fantasy {
namespace {

// Games that begin within this time of the first one belong to its slate: with a first game at
// 19:00, one at 19:10 is in and one at 19:20 is not.
constexpr Seconds slateSpan = 15min;
/// Time enough to fill in the form, pick a lineup and have friends do the same.
constexpr Seconds notice = 10min;
constexpr int eveningHour = 19;
// The step between the name numbers of two teams. A roster must stay below it, or teams would
// share names.
constexpr int rosterLimit = 40;

struct Role {
    const char* position;
    int places;  ///< In a lineup.
    int average; ///< Points a game of a middling player.
    bool wholeTeam = false;
};

// A null schoolCode means that schools hold no contests in the sport.
struct Discipline {
    const char* sport;
    const char* code;
    Id league;
    Sport schoolSport;
    const char* schoolCode;
    std::vector<Role> roles; ///< In the order of the slots.
};

// Static, so that the pointers which disciplineOf returns stay valid.
const std::vector<Discipline>& disciplines()
{
    // clang-format off
    static const std::vector<Discipline> all{
        {"FOOTBALL", "NFL", 101, Sport::Football, "1",
         {{"QB", 1, 18}, {"RB", 2, 13}, {"WR", 3, 12}, {"TE", 1, 9}, {"K", 1, 8}, {"D", 1, 10, true}}},
        {"BASKETBALL", "NBA", 201, Sport::BoysBasketball, "2",
         {{"PG", 2, 32}, {"SG", 2, 28}, {"SF", 2, 29}, {"PF", 2, 30}, {"C", 1, 33}}},
        {"BASEBALL", "MLB", 501, Sport::Baseball, "3",
         {{"P", 2, 16}, {"C", 1, 7}, {"1B", 1, 9}, {"2B", 1, 8}, {"3B", 1, 9}, {"SS", 1, 8}, {"OF", 3, 9}}},
        {"HOCKEY", "NHL", 701, Sport::Hockey, nullptr,
         {{"LW", 2, 10}, {"RW", 2, 10}, {"C", 2, 11}, {"D", 2, 8}, {"G", 1, 15}}},
    };
    // clang-format on
    return all;
}

// School leagues are matched by their sport, as there are many of them; other leagues are matched
// by id. Returns null if there is no match.
const Discipline* disciplineOf(const League& league)
{
    const auto found = std::ranges::find_if(disciplines(), [&](const Discipline& discipline) {
        if (league.level == Level::HighSchool)
            return discipline.schoolCode && discipline.schoolSport == league.sport;
        return discipline.league == league.id;
    });
    return found == disciplines().end() ? nullptr : &*found;
}

// The strongest team is 1, and equals share a rank: strengths 90, 80 and 80 give 1, 2 and 2.
int rankOf(const Team& team, const League& league)
{
    return 1 + int(std::ranges::count_if(teamsOf(league),
                                         [&](const Team& other) { return other.strength > team.strength; }));
}

/// A team has one player more for a position than a lineup takes, each from another band of skill.
/// Those of the lowest band cost less than a tenth of the cap.
void addRoster(std::vector<Athlete>& athletes, const Game& game, const Team& team, const Team& opponent)
{
    const League& league = *game.league;
    const QString fixture = (game.home.name.left(3) + " @ " + game.away.name.left(3)).toUpper();
    const int opponentRank = rankOf(opponent, league);
    int number = 0;
    for (const Role& role : disciplineOf(league)->roles) {
        const int bands = role.places + 1;
        for (int band = 0; band < (role.wholeTeam ? 1 : bands); ++band, ++number) {
            // Leaves room for 100 numbers per team. The id alone is the seed, so a player keeps
            // his salary and average from game to game.
            const Id id = team.id * 100 + number;
            Dice dice("athlete", {id});
            // A role with two places has three bands, each covering a third of the range from 0 to
            // 1. A whole team has one entry, in the lower of two bands.
            const double skill = (band + dice.fraction()) / bands;
            // Salary grows faster than skill, in steps of 100: skill 0.25 gives 4300, skill 0.5
            // gives 5900.
            const int salary = 3500 + 100 * int(70 * skill * std::sqrt(skill));
            // In tenths: for a role average of 18, skill 0.5 and a draw of 0.5 give 18 * 10 = 180,
            // or 18 points.
            const int average = int(role.average * (5 + 8 * skill + 2 * dice.fraction()));
            const QString name =
                role.wholeTeam ? team.name : personName(league.id, int(team.id % 100) * rosterLimit + number);
            athletes.push_back(
                {id, name, role.position, salary, average, opponentRank, game.id, game.start, fixture});
        }
    }
}

} // namespace

std::optional<Circuit> circuitOf(const League* league)
{
    const Discipline* discipline = league ? disciplineOf(*league) : nullptr;
    if (!discipline)
        return std::nullopt;
    return Circuit{league, discipline->sport, league->isSchool() ? discipline->schoolCode : discipline->code};
}

// Knows only the codes of the leagues in the table; school leagues are found by id.
std::optional<Circuit> circuitNamed(const QString& code)
{
    for (const Discipline& discipline : disciplines()) {
        if (code == discipline.code)
            return circuitOf(findLeague(discipline.league));
    }
    return std::nullopt;
}

// Draws the form first and then one number per minute played, in a fixed order. A later call
// repeats the earlier minutes and adds new ones, so points never fall. They are 0 until a minute
// has been played and stay the same after the game. A weaker opponent has a higher rank number and
// so raises the form.
int Athlete::pointsAt(Instant now) const
{
    Dice dice("fantasy points", {game, id});
    const double form = 0.4 + dice.fraction() + opponentRank / 100.0;
    const auto minutes = gameLength / 1min;
    int points = 0;
    for (Seconds played = 1min; played <= gameLength && gameStart + played <= now; played += 1min)
        points += qRound(2 * dice.fraction() * form * average / double(minutes));
    return points;
}

Slate::Slate(const Game& first)
    : m_games(gamesBetween(*first.league, first.start, first.start + slateSpan))
{
}

// The league must have a game within the hour after `from`.
Slate Slate::next(const League& league, Instant from)
{
    return Slate(gamesBetween(league, from, from + 1h).at(0));
}

Slate Slate::ofDay(const League& league, QDate day, Instant now)
{
    // The day is one of the device's calendar, and the device is this machine.
    if (day == toUtc(now).toLocalTime().date())
        return next(league, now + notice);
    // For another day it looks from 19:00 Eastern, not from midnight.
    const QDateTime evening(day, QTime(eveningHour, 0), toEastern(now).timeZone());
    return next(league, toInstant(evening));
}

// A role with several places is repeated, so football gives QB, RB, RB, WR, WR, WR, TE, K, D.
// Stored lineups hold ids in this order, so changing it would misplace them.
QStringList Slate::positions() const
{
    QStringList positions;
    for (const Role& role : disciplineOf(*m_games.front().league)->roles)
        positions += QStringList(role.places, role.position);
    return positions;
}

std::vector<Athlete> Slate::athletes() const
{
    std::vector<Athlete> athletes;
    for (const Game& game : m_games) {
        addRoster(athletes, game, game.home, game.away);
        addRoster(athletes, game, game.away, game.home);
    }
    // houseLineup depends on this order, both to find the cheapest and to draw players. The stable
    // sort keeps equal salaries in the same order on each call.
    std::ranges::stable_sort(athletes, std::greater(), &Athlete::salary);
    return athletes;
}

// Returns null for an unknown id. The pointer leads into the given vector and is valid only as
// long as that is unchanged.
const Athlete* findAthlete(const std::vector<Athlete>& athletes, Id id)
{
    const auto found = std::ranges::find(athletes, id, &Athlete::id);
    return found == athletes.end() ? nullptr : &*found;
}

} // namespace server::fantasy
