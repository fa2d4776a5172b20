#pragma once

namespace server {

class Registry;

/// Pitboss rooms: their members, the back office and the weekly roll-over.
void addRooms(Registry& registry);

void addMembership(Registry& registry);
void addLineEntry(Registry& registry);
void addRoomReports(Registry& registry);
void addRoomWagers(Registry& registry);

} // namespace server
