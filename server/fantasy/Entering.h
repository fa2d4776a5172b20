#pragma once

#include "server/core/Registry.h"

namespace server::fantasy {

/// The actions that create a contest, enter one and change an entry.
void addEntering(Registry& registry);

} // namespace server::fantasy
