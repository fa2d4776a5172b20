#pragma once

#include "server/core/Registry.h"

namespace server::fantasy {

/// The actions that only read: the lobby, games, players, and the user's own entries.
void addListing(Registry& registry);

/// The day in a field, with or without leading zeros.
QDate dayField(const Form& form, const char* name);

} // namespace server::fantasy
