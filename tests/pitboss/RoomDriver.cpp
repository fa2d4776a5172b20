/*
 * Prepares the two users and the room that the tests start from, and offers the short ways into
 * it. The free functions work on any app driver, while the class keeps the ids and the name found
 * while signing in and passes them on. Sign-in is the shared state: requests made through the app
 * act for whoever is signed in, so the order of the steps matters.
 */
#include "pitboss/RoomDriver.h"

#include "platform/LocalStore.h"
#include "server/core/Ledger.h"

namespace pitboss {

QString become(AppDriver& app, int profile)
{
    const auto collect = [&app] {
        if (app.shown("DailyBonus"))
            app.tap("DailyBonus.Collect");
    };
    // A bonus may be waiting before the change of user and again after it; left open, it would lie
    // over the screens to be tapped.
    collect();
    if (app.main().getUser().signedIn())
        app.logOut();
    app.signInSocial(profile);
    collect();
    return app.main().getUser().id;
}

void grantTokens(AppDriver& app, const QString& userId)
{
    app.server().run([&userId](server::Context& context) {
        // Written straight to the ledger as an entry of its own, so calling this again adds
        // another 100.
        postEntry(context, {.account = {userId.toLongLong(), server::Purse::Tokens},
                            .amount = server::Money::whole(100),
                            .kind = server::EntryKind::Grant,
                            .at = {}});
    });
}

void arrangeRoom(AppDriver& app, int owner, const QString& ownerId, int player, const QString& playerId)
{
    app.ask("POST", "pitboss/create", {{"name", "The Den"}});
    app.ask("POST", "pitboss/invite", {{"ids", playerId}});
    app.ask("POST", "pitboss/multisave", {{"data", QString(R"({"%1": {"next": "1"}})").arg(playerId)}});
    // Only the invited player can accept, so he has to be signed in between the owner's steps.
    become(app, player);
    app.ask("POST", "pitboss/accept", {{"id", ownerId}});
    become(app, owner);
}

RoomDriver::RoomDriver(Options options)
    : AppDriver(std::move(options))
{
    // Set before the first sign-in, so that the instructions do not open over the first screens.
    LocalStore("SettingsData").set("pitbossInfo", true);
    LocalStore("SettingsData").set("pitbossInfoHidden", true);
    // The player signs in first, merely to learn his id and name. The owner comes last, because he
    // has to be the one left signed in.
    become(PLAYER);
    playerId = main().getUser().id;
    playerName = main().getUser().name;
    become(OWNER);
    ownerId = main().getUser().id;
    grantTokens(*this, ownerId);
}

void RoomDriver::become(int profile)
{
    // The qualified name is needed: inside the class, the plain one finds this member instead of
    // the free function.
    pitboss::become(*this, profile);
}

void RoomDriver::arrangeRoom()
{
    pitboss::arrangeRoom(*this, OWNER, ownerId, PLAYER, playerId);
}

void RoomDriver::startAtMainMenu()
{
    main().enableMainScreen(true);
    main().showPurse(Purse::Chips);
    settle();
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
    // The menu's button goes by another name while the header shows a number of notifications.
    tapSettingsMenu(main().root().child("Header.NotNumber").isVisible() ? "Notifications2Btn"
                                                                        : "NotificationsBtn");
    tap("NotificationsContent." + button);
    // Some answers lead away from the list, others leave it open over the screen.
    if (shown("NotificationsMC"))
        tap("NotificationsMC.CloseBtn");
}

} // namespace pitboss
