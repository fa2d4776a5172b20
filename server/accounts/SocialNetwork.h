#pragma once

namespace server {

class Registry;

/// The far end of the app's social-network stand-in: a few invented profiles, and tokens for them.
/// The profiles have no passwords; anyone on this machine may sign in as any of them.
void addSocialNetwork(Registry& registry);

} // namespace server
