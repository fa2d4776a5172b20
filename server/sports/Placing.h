#pragma once

namespace server {

class Registry;

/// Straight wagers, and the tickets of parlays and teasers.
void addPlacing(Registry& registry);

} // namespace server
