/*
 * Works out schedules, forecasts and scores from the leagues' data and a game's id, without
 * storing any. The id packs a slot number with the league's id, so a game can be rebuilt from it
 * alone, and a span of time converts into a range of slots. Venue, openness, scoring and overtime
 * each draw from Dice keyed by the game's id. Forecast and score use the same rates, which keeps
 * expectation and result consistent.
 */
#include "server/world/Games.h"

#include "server/core/Dice.h"

namespace server {
namespace {

constexpr double homeAdvantage = 0.2;
/// Far beyond any clock, and small enough for the arithmetic on a game's id not to overflow.
constexpr qint64 slotLimit = 1'000'000'000;

// 30 teams make 15 games an hour, one every 4 minutes.
Seconds intervalOf(const League& league)
{
    return Seconds(1h) / (league.teamCount / 2);
}

// Spreads the leagues' starts over the minutes.
Instant firstStartOf(const League& league)
{
    return Instant(1min * (league.id % 5));
}

/// Round robin by the circle method. A team's place in the order of play moves by one a round,
/// so it always has most of an hour between its games.
Game gameAt(const League& league, qint64 slot)
{
    // The last team stays fixed and the others rotate around it. With 4 teams, slots 4 and 5 form
    // turn 2 and pair 3 with 2 and 0 with 1.
    const int circle = league.teamCount - 1;
    const int place = int(slot % (league.teamCount / 2));
    const int turn = int(slot / (league.teamCount / 2) % circle);
    int home = place == 0 ? circle : (turn + place) % circle;
    int away = (turn + circle - place) % circle;

    const Id id = slot * leagueIdLimit + league.id;
    // Without this swap the fixed team would be at home in every game.
    if (Dice("venue", {id}).chance(0.5))
        std::swap(home, away);
    return {id, &league, teamOf(league, home), teamOf(league, away),
            firstStartOf(league) + intervalOf(league) * slot};
}

struct Rates {
    double home;
    double away;
};

/// The probability with which each side takes a chance.
Rates ratesOf(const Game& game)
{
    const Format& format = game.format();
    // Between equal teams at an unevenness of 1 the edge is 0.1, so the rates are 110% and 90% of
    // the average.
    const double edge = (game.home.strength - game.away.strength + homeAdvantage) / 2 * format.unevenness;
    const double openness = 1 + (Dice("openness", {game.id}).fraction() - 0.5) * format.unevenness;
    const double average = format.chanceTaken * game.league->pace * openness;
    return {average * (1 + edge), average * (1 - edge)};
}

} // namespace

Instant Game::startOf(const Period& period) const
{
    return start + gameLength * period.first / format().segments;
}

Instant Game::endOf(const Period& period) const
{
    return start + gameLength * period.end / format().segments;
}

Forecast Game::forecast(const Period& period) const
{
    const std::vector<int>& values = format().values;
    double mean = 0;
    double meanSquare = 0;
    for (const int value : values) {
        mean += value / double(values.size());
        meanSquare += value * value / double(values.size());
    }

    const int chances = (period.end - period.first) * format().chancesPerSegment;
    // A chance yields a value with probability `rate`, so its variance is the mean square less the
    // squared mean.
    const auto variance = [&](double rate) {
        return chances * (rate * meanSquare - rate * mean * rate * mean);
    };
    const Rates rates = ratesOf(*this);
    return {chances * rates.home * mean, chances * rates.away * mean,
            std::sqrt(variance(rates.home) + variance(rates.away))};
}

Score Game::score(const Period& period) const
{
    const Format& rules = format();
    const Rates rates = ratesOf(*this);
    Score points;
    for (int segment = period.first; segment < period.end; ++segment) {
        // Fresh dice for each segment make a segment score the same in whichever period it is
        // counted.
        Dice dice("score", {id, segment});
        for (int chance = 0; chance < rules.chancesPerSegment; ++chance) {
            points.home += dice.chance(rates.home) ? dice.pick(rules.values) : 0;
            points.away += dice.chance(rates.away) ? dice.pick(rules.values) : 0;
        }
    }
    // This compares addresses: only the `wholeGame()` object itself gets overtime, while any other
    // period may end level.
    if (&period == &wholeGame() && points.home == points.away)
        (Dice("overtime", {id}).chance(0.5) ? points.home : points.away) += rules.overtimeValue;
    return points;
}

std::optional<Game> findGame(Id id)
{
    const League* league = findLeague(id % leagueIdLimit);
    const qint64 slot = id / leagueIdLimit;
    return league && slot < slotLimit ? std::optional(gameAt(*league, slot)) : std::nullopt;
}

std::vector<Game> gamesBetween(const League& league, Instant from, Instant until)
{
    // Rounds up to the first slot starting at or after the instant. `from` is thus included and
    // `until` excluded, so adjoining spans never share a game.
    const auto firstSlotFrom = [&](Instant instant) {
        const Seconds interval = intervalOf(league);
        return std::max<qint64>(0, (instant - firstStartOf(league) + interval - 1s) / interval);
    };
    std::vector<Game> games;
    for (qint64 slot = firstSlotFrom(from); slot < firstSlotFrom(until); ++slot)
        games.push_back(gameAt(league, slot));
    return games;
}

} // namespace server
