#pragma once

#include <vector>

namespace betafriend {

/// The odds that a personal bet can have, in rising order: -1000 to -100 and +100 to +1000, by tens.
extern const std::vector<int> BZZ_ODDS_LIST;

/// The place on the ladder, or -1 for 0, which stands for odds not chosen yet.
int oddsIndex(int odds);
/// One rung up (+1) or down (-1), stopping at the ends. From 0, the even odds in that direction.
int stepOdds(int odds, int direction);

struct Terms {
    double risk = 0;
    double toWin = 0;

    bool operator==(const Terms&) const = default;
};

/// As for a straight wager: at even terms the risk is one chip more.
Terms termsFor(double odds, double amount);

} // namespace betafriend
