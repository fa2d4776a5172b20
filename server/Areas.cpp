#include "server/Areas.h"

#include "server/accounts/Accounts.h"
#include "server/betafriend/BetAFriend.h"
#include "server/casino/Casino.h"
#include "server/core/Schema.h"
#include "server/fantasy/Fantasy.h"
#include "server/files/Files.h"
#include "server/horses/Horses.h"
#include "server/panels/Panels.h"
#include "server/rooms/Rooms.h"
#include "server/social/Social.h"
#include "server/sports/Sports.h"
#include "server/store/Store.h"
#include "server/wagers/Book.h"

namespace server {

// Tables are made, and what is due is settled, in this order: an area follows those it builds on.
void addAreas(Registry& registry)
{
    addCoreSchema(registry);
    addFiles(registry);
    addAccounts(registry);
    addNotificationList(registry);
    addSubscriptions(registry);
    addInvitations(registry);
    addStore(registry);
    addRewards(registry);
    addWagerBook(registry);
    addSports(registry);
    addRaceCards(registry);
    addHorseWagers(registry);
    addCasino(registry);
    addBetAFriend(registry);
    addFantasy(registry);
    addLeaderboards(registry);
    addPanels(registry);
    addRooms(registry);
}

} // namespace server
