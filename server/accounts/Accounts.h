#pragma once

#include "server/core/Registry.h"

namespace server {

/// Sign-in, passwords, user details, friends and the simulated social network.
void addAccounts(Registry& registry);

/// The `player` part of the user details: who it is, and the purses other than a room's.
QJsonObject playerDetails(Call& call, const User& user);

} // namespace server
