#pragma once

#include "server/horses/Races.h"

namespace server {

/// Runners' numbers, or posts for a bracket. A quinella's are in ascending order.
using Combination = std::vector<int>;

/// How many values a combination of that pool has.
int combinationSize(Pool pool);
/// "3-5-1"
QString combinationText(const Combination& combination);

/// The prices of one race. They are fixed: each follows from its chance, less the house's share.
class Tote {
public:
    explicit Tote(const Race& race);

    const std::vector<Runner>& field() const { return m_field; }
    const Runner& runner(int number) const { return m_field.at(number - 1); }
    /// Whether it has the right size and names only runners or posts of the race, no runner twice.
    bool accepts(Pool pool, const Combination& combination) const;
    /// What one chip returns if the combination wins, the chip included. Nothing if it cannot win.
    Money dividend(Pool pool, const Combination& combination) const;
    /// "7/2": the price of a win.
    QString odds(int number) const;
    /// Several for place and show, otherwise one.
    std::vector<Combination> winners(Pool pool) const;

private:
    double chanceOfOrder(const Combination& order) const;
    double chanceWithin(int number, int places, const Combination& ahead = {}) const;
    double chance(Pool pool, const Combination& combination) const;

    std::vector<Runner> m_field;
    std::vector<int> m_finish;
};

} // namespace server
