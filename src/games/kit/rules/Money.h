#pragma once

#include <QString>

#include <span>
#include <vector>

namespace kit {

/// To the nearest cent, halves going up.
double roundToCents(double amount);

/// "$" and the amount to the cent, without separators or trailing zeros: "$1000", "$4.75".
QString moneyText(double amount);

/// The fewest coins that make up the whole part of the amount, largest first. `values` ascend.
std::vector<int> splitIntoCoins(double amount, std::span<const int> values);

} // namespace kit
