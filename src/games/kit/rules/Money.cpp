#include "games/kit/rules/Money.h"

#include "platform/Numbers.h"

#include <cmath>

namespace kit {

double roundToCents(double amount)
{
    // An amount too large to count in cents has none to round.
    const double cents = amount * 100;
    return std::isfinite(cents) ? std::floor(cents + 0.5) / 100 : amount;
}

QString moneyText(double amount)
{
    return '$' + numberText(roundToCents(amount));
}

std::vector<int> splitIntoCoins(double amount, std::span<const int> values)
{
    std::vector<int> coins;
    qint64 rest = std::max<qint64>(toInteger(amount), 0);
    for (auto value = values.rbegin(); value != values.rend(); ++value) {
        coins.insert(coins.end(), rest / *value, *value);
        rest %= *value;
    }
    return coins;
}

} // namespace kit
