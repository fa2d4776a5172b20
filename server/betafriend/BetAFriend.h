#pragma once

namespace server {

class Registry;

/// Bets between friends, their referees, and side bets on them.
void addBetAFriend(Registry& registry);

} // namespace server
