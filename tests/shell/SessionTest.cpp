/*
 * Follows a user's session from registration through restarts, expiry and sign-out, and then tests
 * how a Call judges the replies to requests that act. AppDriver plays the user, and the peer
 * answers as a working server except where a reply is scripted for a path. Scripted replies are
 * used up one per request, in order, after which the normal answers return. What the app has
 * stored survives app.restart(), so a restart shows what was really kept.
 */
#include "shell/session/Session.h"
#include "Utils/Log.h"
#include "platform/Picture.h"
#include "shell/Call.h"
#include "shell/ZiruFacebook.h"
#include "shell/ZiruHeader.h"
#include "support/app/AppDriver.h"

#include <QJsonDocument>

namespace {

class SignIn : public testing::Test {
protected:
    // Ends the session behind the app's back, and lets the app find out.
    void expireSession()
    {
        // Goes to the server directly, so the app still believes in its session until the request
        // for friends is turned down.
        app.ask("POST", "auth/logout");
        ZiruFacebook friends;
        friends.getFriends();
        app.settle();
    }

    // The texts of the sign-in box as they are drawn.
    QString drawn(const QStringList& paths) const
    {
        return app.shownTexts(paths, "AuthScreens.").join(" | ");
    }

    AppDriver app;
    // Asks the app at each use, so that after a restart it gives the record of the app that now
    // runs.
    const UserInfo& user() const { return app.main().getUser(); }
};

TEST_F(SignIn, ANewcomerRegistersAndIsStillSignedInAfterARestart)
{
    app.shot("shell-menu");
    app.tap("authBTN");
    app.shot("shell-sign-in");
    EXPECT_EQ(drawn({"FacebookBTN", "RegisterBTN", "Login.txtHeaderText", "Login.EnterBTN"}),
              "Sign In With | Sign Up | Sign In With Email | Sign In");
    app.tap("RegisterBTN");
    EXPECT_EQ(drawn({"LoginBTN", "Register.txtHeaderText", "Register.EnterBTN"}),
              "Sign In | Sign Up With Email | Sign Up");
    app.type("Register.NameText", "Ann");
    app.type("Register.EmailText", "ann@example.com");
    app.type("Register.PasswordText", "a+b c&%41é");
    app.shot("shell-sign-up");
    app.key(Qt::Key_Return);

    // Characters that mean something in a form or a url must arrive as typed, or the user could
    // not sign in with the same password elsewhere.
    EXPECT_EQ(app.peer().last("auth/create").field("password"), "a+b c&%41é");
    EXPECT_EQ(app.peer().last("auth/create").field("remember"), "1");
    EXPECT_EQ(app.headerBalance(), "$10,000");
    EXPECT_FALSE(app.shown("AuthScreens") || app.shown("authBTN") || app.loading());

    // A copy taken before the restart, which has to bring a new token. The old one must not be
    // found in the log either.
    const QString firstToken = app.main().server.data["authToken"];
    app.restart();
    EXPECT_EQ(user().name, "Ann");
    EXPECT_NE(app.main().server.data["authToken"], firstToken);
    EXPECT_EQ(app.main().getTokenData().size(), 4);
    // The cast to a reference throws if the clip is no Picture, which fails the test as well.
    EXPECT_TRUE(dynamic_cast<Picture&>(app.clip("Header.Photo")).loaded());
    EXPECT_FALSE(Utils::getDebugTrace().contains(firstToken));
}

TEST_F(SignIn, AFailureKeepsWhatWasTypedAndSaysWhy)
{
    app.signUp();
    app.logOut();
    app.signIn("Ann", "wrong");
    app.shot("shell-message");
    EXPECT_EQ(app.shownText("MessageBox.Title"), "Error");
    EXPECT_EQ(app.shownText("MessageBox.ContinueBtn"), "CONTINUE");
    EXPECT_EQ(app.dismissMessage(), "Wrong email or password!");

    // Only the password is typed again; the email is the one left in the box by the failed
    // attempt.
    app.type("Login.PasswordText", AppDriver::PASSWORD);
    // Six ways to give no usable answer, from a dropped connection to a JSON array where an object
    // is needed. Each must end in a message and without a loading screen, or the next tap could
    // not be made.
    for (const Script& fault : {Script::dropBefore(), Script::raw(""), Script::raw("<html><br>"),
                                Script::raw("<html/>"), Script::raw("[]"), Script::raw("Bad gateway", 502)}) {
        app.peer().script("auth/login", fault);
        app.tap("Login.EnterBTN");
        EXPECT_TRUE(app.dismissMessage().startsWith("The server"));
        EXPECT_FALSE(app.loading());
    }
    // Nothing has been typed since the six failures, so signing in proves that both fields were
    // kept.
    app.tap("Login.EnterBTN");
    EXPECT_TRUE(user().signedIn());
}

TEST_F(SignIn, ThePasswordIsChangedWithTheOldOneOrAMailedCode)
{
    app.signUp();
    // An empty code asks for the old password; with a code from a mail, as further down, that
    // field is left out.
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
    EXPECT_EQ(drawn({"Reset.txtTitleText", "Reset.SendBTN"}), "FORGOT YOUR PASSWORD? | Retrieve Password");
    app.tap("SendBTN");
    EXPECT_EQ(app.dismissMessage(), "Please check your inbox for reset password link");
    // Asking for the mail changes nothing yet: the current password still works until the code is
    // used.
    app.signIn("Ann", "second try");

    // Takes the characters after `setpass/` up to the next space. Without a match the code would
    // be empty, the form would ask for the old password, and the check below would fail.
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
    // An ASSERT, because the sign-in that follows needs the box to be back.
    ASSERT_TRUE(app.shown("AuthScreens.Login"));

    app.signInSocial(1);
    EXPECT_FALSE(user().facebookId.isEmpty());
    const QString id = user().id;
    // The refused request makes the app sign in again through the social account, without a
    // message and without building a second header.
    expireSession();
    EXPECT_EQ(user().id, id);
    EXPECT_FALSE(app.shown("MessageBox") || app.loading());
    EXPECT_EQ(app.findAll("Header").size(), 1);

    // This time the app learns of the expiry only when it starts again, and has to renew the
    // session there too.
    app.ask("POST", "auth/logout");
    app.restart();
    EXPECT_EQ(user().id, id);
}

TEST_F(SignIn, NothingOfAUserOutlastsHisSession)
{
    // Two ways out, one chosen by the user and one forced by the server. This user signed up by
    // email, so the expiry cannot be renewed silently and is told to him.
    const std::function<void()> endings[] = {
        [&] { app.logOut(); },
        [&] {
            expireSession();
            EXPECT_EQ(app.dismissMessage(), "Session is expired. Please relogin");
        },
    };
    int round = 0;
    for (const auto& end : endings) {
        // A new name for each round, as the accounts stay on the server: User1 signs in again at
        // the end.
        app.signUp("User" + QString::number(++round));
        app.main().getUser().pitboss = {"Den", "", true};
        app.main().setChips(77, Purse::Room);
        // Coming to the foreground asks for the details, and the held reply is let go only after
        // the session has ended. It must not bring the old user back.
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
    // The replies are served in turn. The first names a player other than the one signed in, so
    // the app asks again, this time without `list`, and takes the pitboss from the second.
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
    // The reply tells nothing of the manager flag, which must stay true while the name changes to
    // Lair. Its single package does not replace the four from signing in, and `success` of 0 is no
    // refusal.
    app.peer().script("users/details",
                      Script::raw(R"({"success":0,"pitboss":{"name":"Lair"},"tokens":[{"id":9}]})"));
    app.returnToForeground();
    EXPECT_EQ(app.peer().last("users/details").field("list"), "player");
    EXPECT_EQ(user().pitboss->name, "Lair");
    EXPECT_TRUE(user().pitboss->manager);
    EXPECT_EQ(app.main().getTokenData().size(), 4);

    // A refusal of the details is shown, but is no reason to end the session.
    app.peer().script("users/details", Script::refuse("Gone", 400));
    app.returnToForeground();
    EXPECT_EQ(app.dismissMessage(), "Gone");
    EXPECT_TRUE(user().signedIn());
}

TEST_F(SignIn, ALongPressOnTheBoxSendsTheKeyHash)
{
    app.tap("authBTN");
    // The press must last longer than 20 seconds: exactly 20,000 ms sends nothing, one more does,
    // so one request is expected.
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

    // The failed start must not have thrown away the stored sign-in, since this restart signs the
    // user in without his help.
    app.peer().setUnreachable(false);
    app.restart();
    EXPECT_TRUE(user().signedIn());
}

TEST_F(SignIn, AnAcceptedCallMovesChipsAfterItsScreenHasGoneButNotForAnotherUser)
{
    app.signUp();
    int drawn = 0;
    int failures = 0;
    // Counts drawing and failure apart from the chips, because the first belongs to the screen and
    // the last to the user.
    const auto wager = [&](const QObject& screen, const Script& script) {
        app.peer().script("wager/bchange", script);
        Call(&screen, CasinoRemoteService::CASINO_BCHANGE, {{"value", -100}, {"game", 2}})
            .loading("Uploading")
            .movesChips([](const Reply&) { getMain().setChips(getMain().getChips() - 100); })
            .onFailure([&] { ++failures; })
            .send([&](const Reply&) { ++drawn; });
        app.settle();
    };

    // The temporary screen is destroyed at the end of this statement, before the reply is
    // released. The chips still move, 10,000 - 100 = 9,900, but nothing is drawn.
    wager(QObject(), Script::hold());
    app.advance(1s);
    app.shot("shell-loading");
    app.releaseReplies();
    EXPECT_EQ(app.headerBalance(), "$9,900");
    EXPECT_FALSE(app.loading());

    const QObject screen;
    // A page from some network in between is no acceptance: it counts as the one failure, and the
    // balance stays.
    wager(screen, Script::raw("<html>Please sign in to the hotel network</html>"));
    app.dismissMessage();
    EXPECT_EQ(app.headerBalance(), "$9,900");

    wager(screen, Script::hold());
    // The loading screen is taken down by hand, as the held reply that would end it is still to
    // come.
    app.main().hideLoadingScreen();
    app.logOut();
    app.signUp("Bob");
    app.releaseReplies();
    // The reply to the first user's wager arrives when Bob is signed in, and must not take 100
    // from him.
    EXPECT_EQ(app.headerBalance(), "$10,000");
    EXPECT_EQ(drawn, 0);
    // Only the unreadable page counts. The reply that came too late for its user is dropped
    // without a call to onFailure.
    EXPECT_EQ(failures, 1);
}

// Every request that acts, with the leanest reply that tells of its success: no `success`, and only what
// the app reads of it.
TEST_F(SignIn, AnActingRequestIsAcceptedUnlessRefusedAndReadsOnlyWhatItNeeds)
{
    using namespace CasinoRemoteService;
    app.signUp();
    // A lean reply of `{}` marks an action of which nothing is read, which the loop below relies
    // on. Ids and amounts come as text in some rows and as numbers in others, since both have to
    // be accepted.
    const struct {
        const RemoteAction& action;
        QByteArray lean;
    } acting[] = {
        {VALIDATE_PAYMENT, "{}"},
        {PROVIDER2_PITBOSS_FIX, "{}"},
        {WAGER_CREATE_STRAIGHT, R"({"wager":{"id":"12"}})"},
        {WAGER_START_PARLAY, R"({"id":7})"},
        {WAGER_CREATE_PARLAY, R"({"wager":{"id":7}})"},
        {CASINO_BENTER, "{}"},
        {CASINO_BCHANGE, "{}"},
        {PITBOSS_DELETE_WAGER, "{}"},
        {HORSES_CREATE_WAGER, "{}"},
        {BET_CREATE, R"({"bet":{"risk1":"25.5","title":"Race"}})"},
        {BET_ACCEPT, "{}"},
        {BET_DECLINE, "{}"},
        {BET_ON_FRIEND_CREATE, R"({"bet":{"risk":30,"title":"Race"}})"},
        {BET_WINNER, "{}"},
        {PITBOSS_CREATE, "{}"},
        {PITBOSS_ENTER, R"({"player":{"chips":900}})"},
        {PITBOSS_CASINO, "{}"},
        {PITBOSS_INVITE, "{}"},
        {PITBOSS_ACCEPT, "{}"},
        {PITBOSS_DECLINE, "{}"},
        {PITBOSS_DELETE, "{}"},
        {PITBOSS_MULTI_SAVE, "{}"},
        {FANTASY_CREATE, R"({"contest":{"id":"4"}})"},
        {FANTASY_ENTER, R"({"fee":"100"})"},
        {FANTASY_CHANGE, "{}"},
    };
    const auto withSuccess = [](const QByteArray& lean, const QJsonValue& success) {
        QJsonObject reply = QJsonDocument::fromJson(lean).object();
        reply["success"] = success;
        // QJsonValue compares by type, so the number 0 is not equal to false: it gets no cause and
        // is expected to pass as accepted.
        if (success == QJsonValue(false))
            reply["cause"] = "Refused";
        return QJsonDocument(reply).toJson(QJsonDocument::Compact);
    };
    // A caller that moves no chips of its own relies on the action alone to refuse what is unreadable.
    const auto expectAnswer = [&](const RemoteAction& action, const char* expected, const QByteArray& body,
                                  bool accepted, bool movesChips = true) {
        SCOPED_TRACE(std::string(action.url) + ": " + body.toStdString());
        app.peer().script(action.url, Script::raw(body));
        int settled = 0;
        bool drawn = false;
        Call call(&app.main(), action);
        if (movesChips)
            call.movesChips([&](const Reply&) { ++settled; });
        // `expected` names what the reply must hold beyond the action's own needs, and null adds
        // nothing. CASINO_BCHANGE takes `{}` with null, but with `player.chips#` it refuses `{}`
        // and accepts chips of "9900.5", a number given as text.
        call.expecting(expected).send([&](const Reply&) { drawn = true; });
        app.settle();
        EXPECT_EQ(drawn, accepted);
        // An accepted reply settles the chips exactly once, a refused one not at all; without a
        // chip callback the count stays 0.
        EXPECT_EQ(settled, accepted && movesChips ? 1 : 0);
        EXPECT_EQ(app.shown("MessageBox"), !accepted);
        if (!accepted) {
            if (body.startsWith("<html>") && action.url == BET_CREATE.url)
                app.shot("shell-unreadable-answer");
            // Also clears the box, which would otherwise still be shown when the next case is
            // checked.
            const QString told = app.dismissMessage();
            EXPECT_TRUE(told == "Refused" || told.startsWith("The server's answer could not be understood"))
                << told.toStdString();
        }
    };

    for (const auto& [action, lean] : acting) {
        expectAnswer(action, nullptr, lean, true);
        expectAnswer(action, nullptr, withSuccess(lean, 0), true);
        expectAnswer(action, nullptr, withSuccess(lean, true), true);
        // Whatever else it carries, only this is a refusal.
        expectAnswer(action, nullptr, withSuccess(lean, false), false);
        // The empty object is enough exactly for those actions whose lean reply is empty itself.
        expectAnswer(action, nullptr, "{}", lean == "{}");
        // `[{}]` and `12` are valid JSON but no objects, and the last one holds the right id but
        // lacks its closing brace, so finding a field in the text is not enough.
        for (const char* unreadable : {"<html><body>Bad gateway</body></html>", "Bad gateway", "", "[{}]",
                                       "12", R"({"wager":{"id":"12"})"})
            expectAnswer(action, nullptr, unreadable, false);
        // These two repeat a refusal and an acceptance without a chip callback, whose presence
        // must not decide whether a reply is checked.
        expectAnswer(action, nullptr, "<html><body>Bad gateway</body></html>", false, false);
        expectAnswer(action, nullptr, lean, true, false);
    }

    // What is read must be there with its type, though a room casino asks more of a chip change.
    for (const auto& [action, expected, body, accepted] :
         std::initializer_list<std::tuple<const RemoteAction&, const char*, QByteArray, bool>>{
             {WAGER_CREATE_STRAIGHT, nullptr, R"({"wager":{"id":{}}})", false},
             {WAGER_START_PARLAY, nullptr, R"({"id":null})", false},
             {WAGER_START_PARLAY, nullptr, R"({"id":true})", false},
             {FANTASY_CREATE, nullptr, R"({"contest":{"id":false}})", false},
             {BET_CREATE, nullptr, R"({"bet":{"risk1":"x","title":"Race"}})", false},
             {BET_CREATE, nullptr, R"({"bet":{"risk1":true,"title":"Race"}})", false},
             {BET_ON_FRIEND_CREATE, nullptr, R"({"bet":{"title":"Race"}})", false},
             {FANTASY_ENTER, nullptr, R"({"fee":null})", false},
             {FANTASY_ENTER, nullptr, R"({"fee":[]})", false},
             {PITBOSS_ENTER, nullptr, R"({"player":[{"chips":1}]})", false},
             // A room without a package for next week.
             {PITBOSS_CREATE, nullptr, R"({"pitboss":{"next":null}})", true},
             {CASINO_BCHANGE, "player.chips#", R"({"player":{"chips":"9900.5"}})", true},
             {CASINO_BCHANGE, "player.chips#", R"({"player":{"can_sports":1}})", false},
             {CASINO_BCHANGE, "player.chips#", "{}", false},
         })
        expectAnswer(action, expected, body, accepted);

    // Nothing is asked of a request that only reads, beyond what the screen makes of it.
    app.peer().script(PITBOSS_LIST.url, Script::raw("<html><body>Bad gateway</body></html>"));
    // The same page that is refused for the acting requests above reaches the callback here, so a
    // stricter check in Call must leave reading requests out.
    bool drawn = false;
    Call(&app.main(), PITBOSS_LIST).send([&](const Reply&) { drawn = true; });
    app.settle();
    EXPECT_TRUE(drawn);
}

} // namespace
