#pragma once

#include "server/core/Types.h"
#include "server/world/Sport.h"

#include <array>

namespace server {

// The player has confirmed the figures that the app worked out, so these follow it to the last chip:
// whole chips, rounded down in double precision.

struct Terms {
    Money risk;
    Money toWin;

    bool operator==(const Terms&) const = default;
};

/// A stake on a favourite is the amount to win, on an underdog the amount risked.
/// At even terms the risk is one chip more.
Terms straightTerms(Money stake, int price);
Money parlayWin(Money risk, const std::vector<int>& prices);
Money teaserWin(Money risk, int price);

struct TeaserType {
    const char* code; ///< The app tells the sport by the "FB" or "BK" in it.
    Sport sport;
    int picks;
    int points;
    int price;
    bool spreadsOnly = false;
};

inline constexpr std::array<TeaserType, 10> teaserTypes{{
    {"2T FB 6", Sport::Football, 2, 6, -110},
    {"2T FB 7", Sport::Football, 2, 7, -130},
    {"3T FB 6", Sport::Football, 3, 6, 160},
    {"4T FB 6", Sport::Football, 4, 6, 260},
    {"3T FB 10", Sport::Football, 3, 10, -120, true},
    {"2T BK 4", Sport::Basketball, 2, 4, -110},
    {"2T BK 5", Sport::Basketball, 2, 5, -120},
    {"3T BK 4", Sport::Basketball, 3, 4, 180},
    {"4T BK 4", Sport::Basketball, 4, 4, 300},
    {"3T BK 8", Sport::Basketball, 3, 8, -120, true},
}};

} // namespace server
