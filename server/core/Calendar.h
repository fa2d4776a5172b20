#pragma once

#include "server/core/Types.h"

namespace server {

/// The house keeps United States Eastern time: every date that the app shows is in it.
QDateTime toEastern(Instant instant);

/// "Mar 12 8:05 AM ET"
QString displayTime(Instant instant);

/// The midnight that began the day `offset` days after the instant's.
Instant dayStart(Instant instant, int offset = 0);
/// The Monday midnight that began the week `offset` weeks after the instant's.
Instant weekStart(Instant instant, int offset = 0);

} // namespace server
