#pragma once

namespace server {

class Registry;

/// What lies outside the REST interface: phrase files, pictures and the sink for error reports.
void addFiles(Registry& registry);

} // namespace server
