/*
 * Plays through invitations, sharing, the leaderboard and push messages. Each test owns its
 * driver, acts mostly through taps and typing, and then compares what the screen shows with the
 * requests the peer has heard. Scripted replies bring in lost or refused requests. The push tests
 * condense the requests into short strings, and reading them also clears the peer's memory, so
 * each check covers only what came after the last.
 */
#include "Utils/Log.h"
#include "desktop/SimulatedMessaging.h"
#include "platform/TextField.h"
#include "support/app/AppDriver.h"

namespace {

TEST(Invitations, RefusedAddressesTurnRedUntilTheyAreEdited)
{
    AppDriver app;
    app.signUp();
    app.tapSettingsMenu("InvitePlayersBtn");
    app.type("EmailText1", "bob+1@example.com");
    app.type("EmailText3", "not an address");
    app.tap("InviteButton");
    // The empty second field is left out of the list, while the bad address is still sent rather
    // than held back by the app.
    EXPECT_EQ(app.peer().last("users/invite").field("list"), "bob+1@example.com,not an address");
    app.dismissMessage();
    app.shot("invite-email");
    const auto red = [&](const char* field) { return app.root().text(field).color() == Qt::red; };
    EXPECT_TRUE(red("EmailText3") && !red("EmailText1"));

    app.type("EmailText3", "cy@example.com");
    EXPECT_FALSE(red("EmailText3"));
    // The script covers one request: the first tap fails and the dialog stays, the second goes
    // through and closes it.
    app.peer().script("users/invite", Script::dropBefore());
    app.tap("InviteButton");
    EXPECT_EQ(app.dismissMessage(), "Something went wrong");
    app.tap("InviteButton");
    EXPECT_FALSE(app.shown("InviteCustomDialog"));
    EXPECT_TRUE(app.mails().last().startsWith("To: cy@example.com"));
}

TEST(Invitations, OnlyTheSocialNetworksRecipientsReachTheCallerAndTheServer)
{
    AppDriver app;
    app.signInSocial();
    QStringList invited;
    const auto invite = [&](const QString& message) {
        app.main().clickInvites("pitboss", "Title", message, &app.main(),
                                [&](const QStringList& ids) { invited = ids; });
        app.settle();
        app.tap("GameRequest.Row1");
        return app.text("GameRequest.Message");
    };
    // 128 times "é" is 128 characters but 256 bytes in UTF-8, and the default text takes its
    // place. The 255 plain letters below are kept whole, so the limit is 255 counted in bytes, not
    // characters.
    EXPECT_EQ(invite(QString("é").repeated(128)), "Invitation to Kavomark");
    app.shot("game-request");
    app.tap("GameRequest.CancelBtn");
    // Cancelling must neither call back nor tell the server, even though a recipient was tapped.
    EXPECT_TRUE(invited.isEmpty() && app.peer().requests("users/invited").isEmpty());
    EXPECT_EQ(invite(QString(255, 'a')).size(), 255);
    app.tap("GameRequest.ConfirmBtn");
    EXPECT_EQ(invited, QStringList{"9102"});
    EXPECT_EQ(app.peer().last("users/invited").all("list[]"), invited);

    app.main().emailInvites("pitboss");
    app.settle();
    app.tap("Row0.InviteItem");
    app.shot("invite-grid");
    app.wheel(app.pointOn("Row0.InviteItem"), -1);
    app.tap("Row2.InviteItem");
    EXPECT_TRUE(app.clip("Row2.InviteItem").property("selected").toBool());
    app.peer().forget();
    app.tap("InviteButton");
    EXPECT_FALSE(app.shown("InviteCustomDialog"));
    EXPECT_TRUE(app.peer().requests("users/invited").isEmpty());
    // The players picked in the invite grid must not reach the earlier callback, so the list still
    // holds the one from the game request.
    EXPECT_EQ(invited, QStringList{"9102"});

    app.main().doShareWager("8", "wager_bet", "parlay");
    app.shot("share");
    EXPECT_TRUE(app.text("ShareDialog.Address").endsWith("/kavomark/parlay/8"));
    app.tap("ShareDialog.CancelBtn");
    app.tapSettingsMenu("RateUsBtn");
    EXPECT_EQ(app.device().opened.size(), 1);
}

TEST(Leaderboard, RepeatsTheUserOnTopScrollsToTheEndAndGoesWithHim)
{
    AppDriver app;
    app.signUp();
    app.ask("POST", "wager/bchange", {{"value", "-1"}, {"game", "2"}});
    app.tap("leaderBoardBtn");
    app.shot("leaderboard");
    // Every tab's label stands whole on one line at full size, inside the box and clear of the list.
    const QRectF list = app.clip("DataContainer").mapRectToScene(app.clip("DataContainer").boundingRect());
    QRectF tabs;
    for (const char* tab : {"TabAll", "TabFriends", "TablNFL", "TabNCAAF", "TabNBA", "TabNCAAB", "TabMLB"}) {
        const QQuickItem& label = app.clip(tab).text("txtText");
        EXPECT_FALSE(label.property("truncated").toBool()) << tab;
        EXPECT_EQ(label.property("lineCount").toInt(), 1) << tab;
        EXPECT_GE(label.property("size").toInt(), 18) << tab;
        tabs |= app.clip(tab).mapRectToScene(app.clip(tab).boundingRect());
    }
    EXPECT_LE(tabs.bottom(), list.top());
    EXPECT_LE(tabs.right(), list.right());
    // Ann is eleventh. Row0 repeats her above the list, so the places start at Row1 and her own
    // stands in Row11, reached by scrolling.
    EXPECT_THAT(app.texts("Row0"), testing::UnorderedElementsAre("11", "Ann", "$ 9,999"));
    app.wheel(app.clip("Row3").toStage({100, 10}), -20);
    EXPECT_EQ(app.text("Row11.NameText"), "Ann");
    EXPECT_LE(app.clip("Row11").toStage({0, 38}).y(), app.clip("DataContainer").toStage({0, 380}).y());

    app.tap("TabNBA");
    app.shot("leaderboard-tournament");
    EXPECT_TRUE(app.shown("Row1") && !app.shown("Row0"));
    app.tap("LeaderbBlock.CloseBtn");
    app.tap("leaderBoardBtn");
    app.tap("LeaderbBlock.CloseBtn");
    // Opened twice, asked once: the second opening uses the reply already held. After the logout
    // it must not be used again, or Bob would find Ann on top.
    EXPECT_EQ(app.peer().requests("top/full").size(), 1);

    app.logOut();
    app.signUp("Bob");
    app.tap("leaderBoardBtn");
    EXPECT_EQ(app.text("Row0.NameText"), "Bob");
}

/// What has been sent about push messages and the logout since the last call.
QStringList pushRequests(AppDriver& app)
{
    QStringList sent;
    for (const Heard& request : app.peer().requests()) {
        // "unsubscribe" ends in "subscribe" too, so one condition covers both. A request with a
        // device and the locale es becomes "subscribe token es"; one with neither is trimmed to
        // its bare name.
        if (request.path.endsWith("subscribe") || request.path.endsWith("logout"))
            sent.append((request.path.section('/', -1) +
                         (request.field("device").isEmpty() ? " " : " token ") + request.field("locale"))
                            .trimmed());
    }
    app.peer().forget();
    return sent;
}

TEST(PushMessages, FollowTheSettingTheLanguageAndTheLogout)
{
    AppDriver app({.beforeStart = [](AppDriver& driver) { driver.device().locale = "es"; }});
    app.signUp();
    EXPECT_FALSE(Utils::getDebugTrace().contains(app.peer().last("casino/subscribe").field("device")));
    // The language change subscribes again with en. Once the setting is off, neither the change
    // back nor the restart sends anything.
    app.tap("langBTN");
    app.tapSettingsMenu("AppNotificationsBtn");
    app.tap("langBTN");
    app.restart();
    EXPECT_EQ(pushRequests(app), (QStringList{"subscribe token es", "subscribe token en", "unsubscribe"}));

    app.tapSettingsMenu("AppNotifications2Btn");
    app.logOut();
    // A token that arrives while nobody is signed in is not sent, and the next sign-in does not
    // send it either. The later subscription comes with the token that arrives after signing in.
    emit app.main().setup().pushMessaging->tokenRefreshed("ignored");
    app.signIn();
    app.logOut();
    EXPECT_EQ(pushRequests(app),
              (QStringList{"subscribe token es", "unsubscribe token", "logout", "logout"}));

    app.signIn();
    emit app.main().setup().pushMessaging->tokenRefreshed("fresh");
    // A refused unsubscribe stops the logout: no logout request follows and the user stays signed
    // in.
    app.peer().script("casino/unsubscribe", Script::refuse());
    app.logOut();
    EXPECT_EQ(app.dismissMessage(), "Refused");
    EXPECT_EQ(pushRequests(app), (QStringList{"subscribe token es", "unsubscribe token"}));
    EXPECT_TRUE(app.shown("chipsTxt") && !app.loading());
}

TEST(PushMessages, AServiceThatCannotStartIsToldOfAndLeftAlone)
{
    struct Broken : desktop::SimulatedPushMessaging {
        // The failed start is told once, and signing up then sends no subscription.
        bool start() override { return false; }
    };
    AppDriver app({.adjustSetup = [](AppSetup& setup) { setup.pushMessaging = std::make_shared<Broken>(); }});
    EXPECT_EQ(app.dismissMessage(), "Firebase not found!");
    app.signUp();
    EXPECT_TRUE(pushRequests(app).isEmpty());
}

} // namespace
