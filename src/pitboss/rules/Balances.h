#pragma once

#include "Panels/rules/Reports.h"

namespace pitboss {

struct BalanceLine {
    panels::HistoryEntry entry;
    /// After the entry.
    double balance = 0;
};

/// The history in its own order, with a balance that starts at 0 and returns there at each reset.
std::vector<BalanceLine> withRunningBalance(std::vector<panels::HistoryEntry> history);

} // namespace pitboss
