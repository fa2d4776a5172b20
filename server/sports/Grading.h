#pragma once

#include "server/core/Context.h"

namespace server {

/// Settles every sports wager whose last period has ended, and tells its player.
void gradeDueWagers(Context& context);

} // namespace server
