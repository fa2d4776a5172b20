#pragma once

#include "server/Service.h"
#include "server/core/Database.h"

namespace server {

/// What every piece of work has at hand, be it a request, a settlement step or a migration.
struct Context {
    const Options& options;
    Database& db;
    /// Read once, so that a request sees one moment throughout.
    Instant now;
};

} // namespace server
