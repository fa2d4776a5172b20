#include "shell/session/Session.h"
#include "Utils/Log.h"
#include "platform/Picture.h"
#include "shell/Call.h"
#include "shell/ZiruFacebook.h"
#include "shell/ZiruHeader.h"
#include "support/app/AppDriver.h"

namespace {

class SignIn : public testing::Test {
protected:
    // Ends the session behind the app's back, and lets the app find out.
    void expireSession()
    {
        app.ask("POST", "auth/logout");
        ZiruFacebook friends;
        friends.getFriends();
        app.settle();
    }

    AppDriver app;
    const UserInfo& user() const { return app.main().getUser(); }
};

TEST_F(SignIn, ANewcomerRegistersAndIsStillSignedInAfterARestart)
{
    app.shot("shell-menu");
    app.tap("authBTN");
    app.shot("shell-sign-in");
    app.tap("RegisterBTN");
    app.type("Register.NameText", "Ann");
    app.type("Register.EmailText", "ann@example.com");
    app.type("Register.PasswordText", "a+b c&%41é");
    app.shot("shell-sign-up");
    app.key(Qt::Key_Return);

    EXPECT_EQ(app.peer().last("auth/create").field("password"), "a+b c&%41é");
    EXPECT_EQ(app.peer().last("auth/create").field("remember"), "1");
    EXPECT_EQ(app.headerBalance(), "$10,000");
    EXPECT_FALSE(app.shown("AuthScreens") || app.shown("authBTN") || app.loading());

    const QString firstToken = app.main().server.data["authToken"];
    app.restart();
    EXPECT_EQ(user().name, "Ann");
    EXPECT_NE(app.main().server.data["authToken"], firstToken);
    EXPECT_EQ(app.main().getTokenData().size(), 4);
    EXPECT_TRUE(dynamic_cast<Picture&>(app.clip("Header.Photo")).loaded());
    EXPECT_FALSE(Utils::getDebugTrace().contains(firstToken));
}

TEST_F(SignIn, AFailureKeepsWhatWasTypedAndSaysWhy)
{
    app.signUp();
    app.logOut();
    app.signIn("Ann", "wrong");
    app.shot("shell-message");
    EXPECT_EQ(app.dismissMessage(), "Wrong email or password!");

    app.type("Login.PasswordText", AppDriver::PASSWORD);
    for (const Script& fault : {Script::dropBefore(), Script::raw(""), Script::raw("<html><br>"),
                                Script::raw("<html/>"), Script::raw("[]"), Script::raw("Bad gateway", 502)}) {
        app.peer().script("auth/login", fault);
        app.tap("Login.EnterBTN");
        EXPECT_TRUE(app.dismissMessage().startsWith("The server"));
        EXPECT_FALSE(app.loading());
    }
    app.tap("Login.EnterBTN");
    EXPECT_TRUE(user().signedIn());
}

TEST_F(SignIn, ThePasswordIsChangedWithTheOldOneOrAMailedCode)
{
    app.signUp();
    app.main().session().showPasswordForm("");
    app.settle();
    app.type("OldPasswordText", AppDriver::PASSWORD);
    app.type("NewPasswordText", "second try");
    app.shot("shell-password");
    app.tap("SaveBTN");
    app.logOut();

    app.tap("authBTN");
    app.tap("ResetBTN");
    app.type("Reset.EmailText", "ann@example.com");
    app.shot("shell-reset");
    app.tap("SendBTN");
    EXPECT_EQ(app.dismissMessage(), "Please check your inbox for reset password link");
    app.signIn("Ann", "second try");

    app.main().session().showPasswordForm(
        QRegularExpression("setpass/(\\S+)").match(app.mails().last()).captured(1));
    app.settle();
    EXPECT_FALSE(app.shown("OldPasswordText"));
    app.type("NewPasswordText", "third time");
    app.tap("SaveBTN");
    app.logOut();
    app.signIn("Ann", "third time");
    EXPECT_TRUE(user().signedIn());
}

TEST_F(SignIn, TheSocialSignInCanBeCancelledAndRenewsAnExpiredSessionSilently)
{
    app.tap("authBTN");
    app.tap("FacebookBTN");
    app.shot("shell-social");
    app.tap("ProfileChooser.CancelBtn");
    ASSERT_TRUE(app.shown("AuthScreens.Login"));

    app.signInSocial(1);
    EXPECT_FALSE(user().facebookId.isEmpty());
    const QString id = user().id;
    expireSession();
    EXPECT_EQ(user().id, id);
    EXPECT_FALSE(app.shown("MessageBox") || app.loading());
    EXPECT_EQ(app.findAll("Header").size(), 1);

    app.ask("POST", "auth/logout");
    app.restart();
    EXPECT_EQ(user().id, id);
}

TEST_F(SignIn, NothingOfAUserOutlastsHisSession)
{
    const std::function<void()> endings[] = {
        [&] { app.logOut(); },
        [&] {
            expireSession();
            EXPECT_EQ(app.dismissMessage(), "Session is expired. Please relogin");
        },
    };
    int round = 0;
    for (const auto& end : endings) {
        app.signUp("User" + QString::number(++round));
        app.main().getUser().pitboss = {"Den", "", true};
        app.main().setChips(77, Purse::Room);
        app.peer().script("users/details", Script::hold());
        app.returnToForeground();

        end();
        app.releaseReplies();
        EXPECT_FALSE(user().signedIn() || user().pitboss || app.shown("Header"));
        EXPECT_EQ(user().chipsPitboss + user().chips, 0);
        EXPECT_TRUE(app.secrets().entries.isEmpty());
    }
    app.signIn("User1");
    EXPECT_EQ(user().name, "User1");
}

TEST_F(SignIn, AUserWhoReplacesAnotherIsLoadedInFull)
{
    app.signUp();
    app.peer().script("users/details", Script::raw(R"({"player":{"id":"other"}})"));
    app.peer().script("users/details", Script::raw(R"({"player":{"id":"other"},"pitboss":{"name":"Den"}})"));
    app.returnToForeground();
    EXPECT_TRUE(app.peer().last("users/details").field("list").isNull());
    EXPECT_TRUE(user().pitboss);
    EXPECT_EQ(app.findAll("Header").size(), 1);
}

TEST_F(SignIn, DetailsKeepTheBackOfficeFlagAndTheFirstPackages)
{
    app.signUp();
    app.main().getUser().pitboss = {"Den", "", true};
    app.peer().script("users/details",
                      Script::raw(R"({"success":0,"pitboss":{"name":"Lair"},"tokens":[{"id":9}]})"));
    app.returnToForeground();
    EXPECT_EQ(app.peer().last("users/details").field("list"), "player");
    EXPECT_EQ(user().pitboss->name, "Lair");
    EXPECT_TRUE(user().pitboss->manager);
    EXPECT_EQ(app.main().getTokenData().size(), 4);

    app.peer().script("users/details", Script::refuse("Gone", 400));
    app.returnToForeground();
    EXPECT_EQ(app.dismissMessage(), "Gone");
    EXPECT_TRUE(user().signedIn());
}

TEST_F(SignIn, ALongPressOnTheBoxSendsTheKeyHash)
{
    app.tap("authBTN");
    for (const Millis held : {20'000ms, 20'001ms}) {
        app.press({300, 150});
        app.jump(held);
        app.release({300, 150});
    }
    EXPECT_EQ(app.peer().requests("auth/test").size(), 1);
}

TEST_F(SignIn, WithoutAServerTheMenuIsStillReadableAndUsable)
{
    app.signUp();
    app.peer().setUnreachable(true);
    app.restart();
    EXPECT_EQ(app.dismissMessage(), "Something went wrong");
    EXPECT_EQ(app.text("SportsBtn"), "SPORTS");
    app.tap("RulesBtn");
    app.shot("shell-rules");
    EXPECT_TRUE(app.tappable("RulesBox.mcSliderDown"));

    app.peer().setUnreachable(false);
    app.restart();
    EXPECT_TRUE(user().signedIn());
}

TEST_F(SignIn, AnAcceptedCallMovesChipsAfterItsScreenHasGoneButNotForAnotherUser)
{
    app.signUp();
    int drawn = 0;
    int failures = 0;
    const auto wager = [&](const QObject& screen, const Script& script) {
        app.peer().script("wager/bchange", script);
        Call(&screen, CasinoRemoteService::CASINO_BCHANGE, {{"value", -100}, {"game", 2}})
            .loading("Uploading")
            .movesChips([](const Reply&) { getMain().setChips(getMain().getChips() - 100); })
            .onFailure([&] { ++failures; })
            .send([&](const Reply&) { ++drawn; });
        app.settle();
    };

    wager(QObject(), Script::hold());
    app.advance(1s);
    app.shot("shell-loading");
    app.releaseReplies();
    EXPECT_EQ(app.headerBalance(), "$9,900");
    EXPECT_FALSE(app.loading());

    const QObject screen;
    wager(screen, Script::raw("<html>Please sign in to the hotel network</html>"));
    app.dismissMessage();
    EXPECT_EQ(app.headerBalance(), "$9,900");

    wager(screen, Script::hold());
    app.main().hideLoadingScreen();
    app.logOut();
    app.signUp("Bob");
    app.releaseReplies();
    EXPECT_EQ(app.headerBalance(), "$10,000");
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(failures, 1);
}

TEST_F(SignIn, AnActionIsAcceptedOnlyWithWhatItsAcceptanceCarries)
{
    app.signUp();
    const struct {
        const RemoteAction& action;
        QByteArray body;
        bool accepted;
    } replies[] = {
        {CasinoRemoteService::CASINO_BCHANGE, R"({"success":true,"player":{"chips":9900}})", true},
        {CasinoRemoteService::CASINO_BCHANGE, R"({"player":{"chips":"9900.5"}})", true},
        {CasinoRemoteService::CASINO_BCHANGE, R"({"success":true})", true},
        {CasinoRemoteService::CASINO_BCHANGE, R"({"success":1})", false},
        {CasinoRemoteService::CASINO_BCHANGE, R"({"player":7,"wager":[]})", false},
        {CasinoRemoteService::CASINO_BCHANGE, R"({"player":{"chips":"x"}})", false},
        {CasinoRemoteService::CASINO_BCHANGE, R"({"player":{"chips":true}})", false},
        {CasinoRemoteService::CASINO_BCHANGE, R"({"player":{"chips":[9900]}})", false},
        {CasinoRemoteService::WAGER_CREATE_STRAIGHT, R"({"wager":{"id":"12"}})", true},
        {CasinoRemoteService::WAGER_CREATE_STRAIGHT, R"({"wager":{"id":{}}})", false},
        {CasinoRemoteService::FANTASY_ENTER, R"({"success":true,"fee":null})", true},
        {CasinoRemoteService::FANTASY_ENTER, R"({"fee":[]})", false},
        {CasinoRemoteService::BET_CREATE, R"({"bet":{"event_id":"3","risk1":"x"}})", false},
        {CasinoRemoteService::PITBOSS_ENTER, R"({"player":{"can_horses":1}})", true},
        {CasinoRemoteService::PITBOSS_ENTER, R"({"player":[{"chips":1}]})", false},
        {CasinoRemoteService::PITBOSS_MULTI_SAVE, R"({"success":true})", true},
        {CasinoRemoteService::PITBOSS_MULTI_SAVE, R"({"players":[null]})", false},
        {CasinoRemoteService::PITBOSS_MULTI_SAVE, "<html><body>Bad gateway</body></html>", false},
        // Nothing is asked of a request that only reads.
        {CasinoRemoteService::PITBOSS_LIST, R"({"list":"x"})", true},
    };
    for (const auto& reply : replies) {
        SCOPED_TRACE(std::string(reply.action.url) + ": " + reply.body.toStdString());
        app.peer().script(reply.action.url, Script::raw(reply.body));
        bool accepted = false;
        Call(&app.main(), reply.action).send([&](const Reply&) { accepted = true; });
        app.settle();
        EXPECT_EQ(accepted, reply.accepted);
        EXPECT_EQ(app.shown("MessageBox"), !reply.accepted);
        if (!reply.accepted) {
            EXPECT_TRUE(app.dismissMessage().startsWith("The server's answer could not be understood"));
        }
    }
}

} // namespace
