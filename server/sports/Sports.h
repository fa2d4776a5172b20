#pragma once

namespace server {

class Registry;

/// The lines board, straight wagers, parlays and teasers, and their grading.
void addSports(Registry& registry);

} // namespace server
