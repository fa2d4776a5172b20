#pragma once

#include <algorithm>
#include <array>

namespace kit {

/// What a card table keeps from one showing to the next, for as long as the app runs.
struct TableSettings {
    static constexpr std::array COIN_VALUES{1, 5, 10, 50, 100, 500};
    /// The most that one bet place may hold.
    static constexpr double maxBetValue = 500;

    int selectedCoinValue = 5;
    bool soundsOn = true;

    /// What a tap adds to a place that holds `stake`: the chosen chip, cut to what still fits.
    double amountToAdd(double stake) const
    {
        return std::min<double>(selectedCoinValue, maxBetValue - stake);
    }
};

/// The stakes on a card table's places `betPlace1` to `betPlace3`.
using Stakes = std::array<double, 3>;

inline double total(const Stakes& stakes)
{
    return stakes[0] + stakes[1] + stakes[2];
}

} // namespace kit
