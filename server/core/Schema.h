#pragma once

namespace server {

class Registry;

/// The tables that every area uses: users, friendships, tokens, the ledger and notifications.
void addCoreSchema(Registry& registry);

} // namespace server
