#pragma once

namespace server {

class Registry;

/// Daily fantasy contests, paid from the tournament purse.
void addFantasy(Registry& registry);

} // namespace server
