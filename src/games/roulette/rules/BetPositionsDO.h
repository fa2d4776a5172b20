#pragma once

#include <QStringList>

#include <vector>

namespace roulette {

struct BetPlace {
    /// The name of its touch area among the table's `betPlacers`.
    QString name;
    QStringList numbersToBet;

    /// What the place pays, to 1.
    int payout() const;
};

namespace BetPositionsDO {

inline constexpr int BETPLACES_NR = 161;

const std::vector<BetPlace>& betPlaces();
const BetPlace& place(const QString& name);
/// The name of the place that covers this number alone.
QString singleName(const QString& number);

/// What a place that covers `count` numbers pays, to 1. It is 0 for a count that no place has.
int getPayoutNr(int count);

} // namespace BetPositionsDO

} // namespace roulette
