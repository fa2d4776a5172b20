/*
 * Adds up wins and losses to give each history entry the balance that stands after it.
 */
#include "pitboss/rules/Balances.h"

namespace pitboss {

std::vector<BalanceLine> withRunningBalance(std::vector<panels::HistoryEntry> history)
{
    std::vector<BalanceLine> lines;
    double balance = 0;
    for (panels::HistoryEntry& entry : history) {
        // Won 50, lost 20, a reset, then lost 10 gives 50, 30, 0 and -10.
        balance = entry.isReset() ? 0 : balance + (entry.won != 0 ? entry.won : -entry.lost);
        lines.push_back({std::move(entry), balance});
    }
    return lines;
}

} // namespace pitboss
