/*
 * Turns a game's forecast into American prices. `houseLine` treats the lead and the total as
 * normally distributed around the forecast, takes the chance of each side and lets `priceOf` add
 * the margin. `openLine` decides whether a period can be wagered on and applies the room's
 * changes. `boughtOffers` and `movedPoints` work out the variants of an offer that a player may
 * take instead.
 */
#include "server/sports/Lines.h"

#include "server/rooms/Overrides.h"

#include <numbers>

namespace server {
namespace {

/// Makes an even chance -110.
constexpr double houseMargin = 1.048;
constexpr int mostHalfPoints = 7;
constexpr int halfPointCost = 10;

/// The probability that a normally distributed quantity exceeds `threshold`.
double probabilityAbove(double threshold, double mean, double deviation)
{
    // This is the normal upper tail written with erfc. A threshold equal to the mean gives 0.5.
    return std::erfc((threshold - mean) / deviation / std::numbers::sqrt2) / 2;
}

int priceOf(double probability)
{
    // The limits keep the division below away from zero and the prices between -2400 and +2400.
    const double charged = std::clamp(probability * houseMargin, 0.04, 0.96);
    const double odds = charged > 0.5 ? -charged / (1 - charged) : (1 - charged) / charged;
    // Prices are multiples of 5. An even chance is charged as 0.524, which gives odds of -1.1008,
    // then -22 after rounding, and so -110.
    const int price = int(std::lround(odds * 20)) * 5;
    // -100 is only another way to write +100.
    return price == -100 ? -105 : price;
}

double toHalfPoints(double points)
{
    return double(std::lround(points * 2)) / 2;
}

bool isHighScoring(Sport sport)
{
    return familyOf(sport) == Sport::Football || familyOf(sport) == Sport::Basketball;
}

void priceSpreadAndTotal(Line& line, const Game& game, const Period& period, const Forecast& forecast)
{
    const double lead = forecast.home - forecast.away;
    // Baseball and hockey are played at a fixed spread, and the price does the balancing.
    const bool fixedSpread = !isHighScoring(game.league->sport) && game.format().overtimeValue != 0;
    // The whole game is recognised by address, so `period` must refer to the game's own entry and
    // not to a copy. A lead of 0.3 there gives 1.5 at a fixed spread; elsewhere a lead of 3.3 is
    // rounded to 3.5.
    const double given =
        fixedSpread ? std::copysign(&period == &game.wholeGame() ? 1.5 : 0.5, lead) : toHalfPoints(lead);
    const double covers = probabilityAbove(given, lead, forecast.deviation);
    // Subtracting from 0 avoids the negative zero that negating a level spread would give.
    line.homeSpread = {0 - given, priceOf(covers)};
    line.awaySpread = {given, priceOf(1 - covers)};

    // Scores have a long upper tail, which puts the median below the mean.
    const double sum = forecast.home + forecast.away;
    // A forecast of 24 to 20 with a deviation of 12 has a median of 44 - 144 / 44 / 6, about
    // 43.45, and so a total of 43.5. The sum must not be 0.
    const double median = sum - forecast.deviation * forecast.deviation / sum / 6;
    line.total = toHalfPoints(median);
    // The chance is measured from the unrounded median, so the prices make up for the rounding of
    // the total.
    const double over = probabilityAbove(line.total, median, forecast.deviation);
    line.overPrice = priceOf(over);
    line.underPrice = priceOf(1 - over);
}

void priceMoneyLine(Line& line, const Game& game, const Forecast& forecast)
{
    const double lead = forecast.home - forecast.away;
    const bool withDraw = game.format().overtimeValue == 0;
    // With draws, a lead between -0.55 and 0.55 counts as one, and the draw gets the probability
    // that both teams leave over.
    const double winningLead = withDraw ? 0.55 : 0;
    const double home = probabilityAbove(winningLead, lead, forecast.deviation);
    const double away = probabilityAbove(winningLead, -lead, forecast.deviation);
    line.homeMoney = priceOf(home);
    line.awayMoney = priceOf(away);
    line.drawMoney = withDraw ? priceOf(1 - home - away) : 0;
}

} // namespace

Offer Line::offer(Market market, Side side) const
{
    if (side == Side::Draw)
        return {0, market == Market::MoneyLine ? drawMoney : 0};

    const bool home = side == Side::Home;
    switch (market) {
    case Market::Spread: return home ? homeSpread : awaySpread;
    case Market::MoneyLine: return {0, home ? homeMoney : awayMoney};
    case Market::Total: return total == 0 ? Offer() : Offer{total, home ? overPrice : underPrice};
    }
    return {};
}

Line houseLine(const Game& game, const Period& period)
{
    const Forecast forecast = game.forecast(period);
    Line line;
    priceMoneyLine(line, game, forecast);
    // For Other, the spread and total keep their zero prices, which leaves the money line alone on
    // offer.
    if (game.league->sport != Sport::Other)
        priceSpreadAndTotal(line, game, period, forecast);
    return line;
}

std::optional<Line> openLine(Context& context, const Game& game, const Period& period, Id room)
{
    // Both limits are exclusive: a period closes at the very moment it begins, and a game exactly
    // 90 minutes away is not yet shown.
    if (context.now >= game.startOf(period) || game.start >= context.now + boardHorizon)
        return std::nullopt;
    const Line line = houseLine(game, period);
    return room ? shadedLine(context, line, game, period, room) : line;
}

std::vector<Offer> boughtOffers(Offer offer, Sport sport, Market market, Side side)
{
    std::vector<Offer> offers{offer};
    if (!isHighScoring(sport) || market == Market::MoneyLine)
        return offers;

    // Points are not sold across a level spread.
    for (int step = 0; step < mostHalfPoints && (market == Market::Total || offer.points != 0); ++step) {
        // A spread of -1.5 at -110 becomes -1 at -120, -0.5 at -130 and 0 at -140, where the loop
        // ends.
        offer = {movedPoints(offer, market, side, 0.5),
                 offer.price + (offer.price < 0 ? -halfPointCost : halfPointCost)};
        offers.push_back(offer);
    }
    return offers;
}

double movedPoints(Offer offer, Market market, Side side, double points)
{
    // The over gains from a lower total, the under from a higher one. On a spread, adding helps
    // either team: -3.5 becomes -3.
    return market == Market::Total && side == Side::Home ? offer.points - points : offer.points + points;
}

} // namespace server
