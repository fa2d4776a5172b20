#pragma once

#include "server/core/Types.h"

#include <array>

namespace server {

/// What a room's owner buys for a player, week by week.
struct TokenPackage {
    Id id;
    const char* name;
    const char* description;
    Money price;     ///< In tokens, for one player and one week.
    Money gameLimit; ///< 0 for none.
    Money weekLimit; ///< 0 for none.
};

/// The app shows exactly four, and no limits for the last.
inline constexpr std::array<TokenPackage, 4> tokenPackages{{
    {1, "Bronze", "For a casual player", Money::whole(10), Money::whole(500), Money::whole(2'500)},
    {2, "Silver", "For a regular", Money::whole(25), Money::whole(2'000), Money::whole(10'000)},
    {3, "Gold", "For a high roller", Money::whole(50), Money::whole(10'000), Money::whole(50'000)},
    {4, "Unlimited", "No game limit and no week limit", Money::whole(100), Money(), Money()},
}};

} // namespace server
