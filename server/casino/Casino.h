#pragma once

namespace server {

class Registry;

/// The casino's games are played on the device; the server books the changes that they report.
void addCasino(Registry& registry);

} // namespace server
