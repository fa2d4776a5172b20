#pragma once

#include "server/core/Types.h"

namespace server {

/// The house keeps United States Eastern time: every date that the app shows is in it.
QDateTime toEastern(Instant instant);

/// "Mar 12 8:05 AM ET"
QString displayTime(Instant instant);

} // namespace server
