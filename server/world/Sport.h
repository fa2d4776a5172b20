#pragma once

#include <QString>

#include <vector>

namespace server {

/// Numbered as on the wire.
enum class Sport {
    Football = 1,
    Basketball = 2,
    BoysBasketball = 3,
    GirlsBasketball = 4,
    Baseball = 5,
    Softball = 6,
    Hockey = 7,
    Soccer = 8,
    BoysSoccer = 9,
    GirlsSoccer = 10,
    Other = 11,
};

QString sportName(Sport sport);
/// The sport whose rules a school sport follows: Basketball for GirlsBasketball, and so on.
Sport familyOf(Sport sport);

/// A stretch of a game that can be wagered on: the segments from `first` up to, but not including, `end`.
struct Period {
    const char* code;
    const char* name;
    int first;
    int end;
};

/// How a game of a sport unfolds. In each segment (quarter, inning, ...) a side has some chances,
/// and a chance that it takes is worth one of `values`.
struct Format {
    int segments;
    int chancesPerSegment;
    double chanceTaken; ///< By an average professional side.
    std::vector<int> values;
    int overtimeValue; ///< What the winner of a tied game gains; 0 where a draw stands.
    /// How far a side's rate of scoring may lie from the average, as a share of it.
    double unevenness;
    std::vector<Period> periods; ///< The whole game first.
};

const Format& formatOf(Sport sport);
/// Null if the sport has no such period.
const Period* findPeriod(Sport sport, const QString& code);

} // namespace server
