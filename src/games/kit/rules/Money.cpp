#include "games/kit/rules/Money.h"

#include "platform/Numbers.h"

#include <cmath>

namespace kit {

double roundToCents(double amount)
{
    // A double of 2^52 or more is whole: it has no cents to round, and counting it in cents would change its
    // last digits, or overflow.
    if (!(std::abs(amount) < 0x1p52))
        return amount;
    return std::floor(amount * 100 + 0.5) / 100;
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
