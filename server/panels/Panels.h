#pragma once

namespace server {

class Registry;

/// Pending wagers, daily figures and account history, for the user's own purses or for one in a room.
void addPanels(Registry& registry);

} // namespace server
