#pragma once

namespace server {

class Registry;

/// What a user hears from others and of others: each is an area of its own.
void addNotificationList(Registry& registry);
void addSubscriptions(Registry& registry);
void addInvitations(Registry& registry);
void addLeaderboards(Registry& registry);

} // namespace server
