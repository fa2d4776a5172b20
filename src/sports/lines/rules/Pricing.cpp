/*
 * Works out risks, winnings, bought points and teasers from American prices. Winnings and computed
 * risks are rounded down to whole chips.
 */
#include "sports/lines/rules/Pricing.h"

#include <cmath>

namespace sports {
namespace {

constexpr size_t MOST_HALF_POINTS = 7;
constexpr double PRICE_OF_HALF_A_POINT = 10;

// Only the over gains from a lower number.
double inFavour(Pick pick, double points, double by)
{
    return pick == OUHome ? points - by : points + by;
}

} // namespace

double calculateToWin(double price, double amount)
{
    // The amount is the risk at +150, so 100 wins 150. At a negative price the amount is already
    // the win, and calculateRisk() finds the stake.
    return price > 0 ? std::floor(price * amount / 100) : amount;
}

double calculateRisk(double price, double amount)
{
    return price < 0 ? std::floor(-price * amount / 100) : amount;
}

std::vector<Offer> boughtPoints(Pick pick, Offer offer)
{
    std::vector<Offer> steps{offer};
    const bool spread = kindOf(pick) == LineKind::Spread;
    // At most eight offers result, the original included. A spread stops at 0: -1.5 gives -1.5,
    // -1, -0.5 and 0. Half points are exact in a double, so comparing with 0 is reliable.
    while (steps.size() <= MOST_HALF_POINTS && offer.price != 0 && !(spread && offer.points == 0)) {
        offer.points = inFavour(pick, offer.points, 0.5);
        offer.price += std::copysign(PRICE_OF_HALF_A_POINT, offer.price);
        steps.push_back(offer);
    }
    return steps;
}

double parlayWin(double risk, const std::vector<double>& prices)
{
    // At -110 and +150 the product is about 1.909 * 2.5 = 4.773, so a risk of 100 wins 377. A
    // price of 0 leaves it unchanged.
    double product = 1;
    for (const double price : prices) {
        if (price > 0)
            product *= price / 100 + 1;
        else if (price < 0)
            product *= 100 / -price + 1;
    }
    return std::floor(risk * product - risk);
}

TeaserType TeaserType::fromJson(const Json& type)
{
    return {.sport = type["sport"].text(),
            .label = type["label"].text(),
            .description = type["description"].text(),
            .bets = type["bets"].integer(),
            .teaserPoints = double(type["teaserPoints"].integer()),
            .teaserPrice = double(type["teaserPrice"].integer()),
            .noTotal = type["noTotal"].truthy()};
}

Offer TeaserType::tease(Pick pick, Offer offer) const
{
    return {inFavour(pick, offer.points, teaserPoints), teaserPrice};
}

double TeaserType::win(double risk) const
{
    // At -120, a risk of 100 wins 83.
    if (teaserPrice < 0)
        return std::floor(risk / (-teaserPrice / 100));
    return std::floor(risk * teaserPrice / 100);
}

} // namespace sports
