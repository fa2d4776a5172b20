#pragma once

namespace server {

class Registry;

/// Lets every area add its tables, actions and settlement steps.
void addAreas(Registry& registry);

} // namespace server
