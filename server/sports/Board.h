#pragma once

namespace server {

class Registry;

/// What can be wagered on: leagues, teams, teaser types and games with their lines. Open to anyone.
void addBoard(Registry& registry);

} // namespace server
