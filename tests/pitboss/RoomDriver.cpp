#include "pitboss/RoomDriver.h"

#include "platform/LocalStore.h"
#include "server/core/Ledger.h"

namespace pitboss {

RoomDriver::RoomDriver(Options options)
    : AppDriver(std::move(options))
{
    LocalStore("SettingsData").set("pitbossInfo", true);
    LocalStore("SettingsData").set("pitbossInfoHidden", true);
    become(PLAYER);
    playerId = main().getUser().id;
    playerName = main().getUser().name;
    become(OWNER);
    ownerId = main().getUser().id;
    server().run([this](server::Context& context) {
        postEntry(context, {.account = {ownerId.toLongLong(), server::Purse::Tokens},
                            .amount = server::Money::whole(100),
                            .kind = server::EntryKind::Grant,
                            .at = {}});
    });
}

void RoomDriver::become(int profile)
{
    if (main().getUser().signedIn())
        logOut();
    signInSocial(profile);
}

void RoomDriver::arrangeRoom()
{
    ask("POST", "pitboss/create", {{"name", "The Den"}});
    ask("POST", "pitboss/invite", {{"ids", playerId}});
    ask("POST", "pitboss/multisave", {{"data", QString(R"({"%1": {"next": "1"}})").arg(playerId)}});
    become(PLAYER);
    ask("POST", "pitboss/accept", {{"id", ownerId}});
    become(OWNER);
}

void RoomDriver::openOffice(const QString& tile)
{
    tap("PitbossBtn");
    tap("AdminBtn");
    if (!tile.isEmpty())
        tap(tile);
}

void RoomDriver::enterRoom()
{
    tap("PitbossBtn");
    tap("PlayerBtn");
    tap("Row0.EnterButton");
}

void RoomDriver::answerNotification(const QString& button)
{
    tapSettingsMenu(main().root().child("Header.NotNumber").isVisible() ? "Notifications2Btn"
                                                                        : "NotificationsBtn");
    tap("NotificationsContent." + button);
    if (shown("NotificationsMC"))
        tap("NotificationsMC.CloseBtn");
}

} // namespace pitboss
