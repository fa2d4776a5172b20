#pragma once

namespace server {

class Registry;

/// The catalogues and the validation of receipts, and the far end of the app-store stand-in, which issues
/// them.
void addStore(Registry& registry);
/// The daily bonus, and what the stand-ins for the ad networks pay.
void addRewards(Registry& registry);

} // namespace server
