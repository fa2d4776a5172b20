/*
 * Turns stakes and American prices into whole-chip amounts. The floor comes after a cap at the
 * largest Money, so a huge product cannot overflow.
 */
#include "server/sports/Pricing.h"

namespace server {
namespace {

Money roundedDown(double chips)
{
    return Money::rounded(std::floor(std::min(chips, Money::limit().chips())));
}

Money hundredthsOf(Money amount, int price)
{
    return roundedDown(std::abs(price) * amount.chips() / 100);
}

} // namespace

Terms straightTerms(Money stake, int price)
{
    // A stake of 100 at -110 risks 110 to win 100; at +150 it risks 100 to win 150.
    Terms terms =
        price < 0 ? Terms{hundredthsOf(stake, price), stake} : Terms{stake, hundredthsOf(stake, price)};
    if (terms.risk == terms.toWin)
        terms.risk += Money::whole(1);
    return terms;
}

Money parlayWin(Money risk, const std::vector<int>& prices)
{
    // Two legs at +100 multiply to 2 * 2 = 4, so 100 risked wins 300.
    double product = 1;
    for (const int price : prices)
        product *= (price > 0 ? price / 100.0 : 100.0 / -price) + 1;
    return roundedDown(risk.chips() * product - risk.chips());
}

Money teaserWin(Money risk, int price)
{
    return price > 0 ? hundredthsOf(risk, price) : roundedDown(risk.chips() / (-price / 100.0));
}

} // namespace server
