/*
 * Sends links and notifications through the running app and compares where they lead with a
 * written trail. Most of the app's sections are replaced by fakes that append their creation and
 * their calls to one shared list, `steps`. A test hands a link in, or scripts a reply with
 * notifications and taps a button, lets the app settle, then joins the steps into a string such as
 * "Sports, league NFL". Reading the list this way empties it, so cases that share one app do not
 * mix. Other tests follow mailed links and the hand-over between two starts.
 */
#include "Utils/Log.h"
#include "app/SingleInstance.h"
#include "shell/ZiruHeader.h"
#include "shell/sections/Navigation.h"
#include "support/app/AppDriver.h"

#include <QTest>

using testing::HasSubstr;
using testing::Not;

namespace {

// Sections that only write down what they are asked.

QStringList steps;

// Joins the words of one step with spaces; the tests later join the steps with commas. An empty
// last word therefore leaves a trailing space, as in "horses us " when no page was given.
void note(const QStringList& words)
{
    steps.append(words.join(' '));
}

struct FakeSports : SportsSection {
    explicit FakeSports(SectionMode mode) { note({mode == MODE_TOURNAMENT ? "Tournaments" : "Sports"}); }
    void takeMeToLeague(const QString& league) override { note({"league", league}); }
    void takeMeToSportLeague(const QString& sport, const QString& league) override
    {
        note({"sport", sport, league});
    }
    void takeMeToHS(const QString& sport) override { note({"school", sport}); }
    void takeMeToHorses(const QString& origin, const QString& page) override
    {
        note({"horses", origin, page});
    }
    void takeMeToTournament(const QString& name) override { note({"tournament", name}); }
};

struct FakeBets : BetAFriendSection {
    FakeBets() { note({"Bets"}); }
    void takeMeToRefScreen() override { note({"schedule"}); }
    void InitFriendAccept(const QString& betId, Role role) override
    {
        // Uses the role's number as an index, so opponent, team and ref have to be 0, 1 and 2 in
        // `Role`. Reordering the enum changes the words, and a further role needs its own word
        // here.
        note({QStringList{"opponent", "team", "ref"}[int(role)], betId});
    }
};

struct FakeFantasy : FantasySection {
    FakeFantasy() { note({"Fantasy"}); }
    void takeMeIntoResults() override { note({"results"}); }
};

struct FakeCasino : CasinoSection {
    FakeCasino() { note({"Casino"}); }
    bool checkForcedExit() override { return false; }
    bool hasGame() const override { return false; }
    void passActulalBalanceValue() override {}
    void runGameByName(const QString& name) override { note({"game", name}); }
};

struct FakeRooms : PitbossSection {
    FakeRooms() { note({"Rooms"}); }
    void takeMeIntoPitbossRoomList(bool) override {}
    void takeMeIntoRoom(const QString&) override {}
    void takeMeIntoFigures(const QString& roomId) override { note({"figures", roomId}); }
    void takeMeIntoOpenWagers(const QString& roomId) override { note({"wagers", roomId}); }
    void takeMeToAdminMaintenance() override { note({"office"}); }
};

void useFakes(AppSetup& setup)
{
    setup.settings.canvasAddress = "https://canvas.example/app/";
    setup.settings.socialAppId = "55";
    // A factory call makes a new fake, whose constructor notes it. That is why two links in a row
    // into the same section both begin with "Sports".
    setup.sections.sports = [](SectionMode mode) { return ZiruContainer::make<FakeSports>(mode); };
    setup.sections.betAFriend = [] { return ZiruContainer::make<FakeBets>(); };
    setup.sections.fantasy = [] { return ZiruContainer::make<FakeFantasy>(); };
    setup.sections.casino = [](const QStringList&) { return ZiruContainer::make<FakeCasino>(); };
    setup.sections.pitboss = [] { return ZiruContainer::make<FakeRooms>(); };
}

class Routing : public testing::Test {
protected:
    // `steps` is a global and outlives a single test. The fixture's `app` is already built when
    // this runs, so whatever it noted while starting is dropped too.
    void SetUp() override { steps.clear(); }

    QString open(const QString& link)
    {
        app.main().onInvokeHandler({link});
        app.settle();
        // Takes the steps and leaves the list empty for the next link. A link that leads nowhere
        // gives an empty string.
        return std::exchange(steps, {}).join(", ");
    }

    QString lastMailedLink(const QString& route) const
    {
        // The pattern runs up to the next white space, and `captured()` without a number returns
        // the whole match, so the result is the full link. It is empty if the last mail has no
        // such link.
        return QRegularExpression("kavomark://" + route + "/\\S+").match(app.mails().last()).captured();
    }

    void receive(const QJsonArray& notifications)
    {
        // The reply must be in place before the reset makes the header ask for notifications
        // again.
        app.peer().script("users/notifications", Script::reply({{"notifications", notifications}}));
        app.main().getHeader()->resetNotifications();
        app.settle();
    }

    void openList()
    {
        app.tapSettingsMenu(app.shown("FriendBtn.Notifications") ? "Notifications2Btn" : "NotificationsBtn");
    }

    AppDriver app{{.adjustSetup = useFakes}};
};

TEST_F(Routing, EachLinkReachesItsPlace)
{
    const std::pair<const char*, const char*> links[] = {
        {"https://server.example/casino/blackjack?from=a/b", "Casino, game blackjack"},
        {"https://canvas.example/app/casino", "Casino"},
        {"kavomark://horses", "Sports, horses us "},
        {"kavomark://horses/results", "Sports, horses us results"},
        {"kavomark://horses/uk-and-hk/tracks", "Sports, horses uk-and-hk tracks"},
        {"kavomark://tournaments/NBA", "Tournaments, tournament NBA"},
        {"kavomark://fantasy/anything", "Fantasy"},
        {"http://server.example/pitboss", "Rooms"},
        {"kavomark://sports", "Sports"},
        {"kavomark://sports/NFL", "Sports, league NFL"},
        {"kavomark://sports/football/123", "Sports, league football, sport football 123"},
        {"kavomark://highschool", "Sports, school "},
        {"kavomark://highschool/basketball", "Sports, school basketball"},
        {"kavomark://betafriend/ref", "Bets, schedule"},
        {"kavomark://betafriend/opponent-request/5", "Bets, opponent 5"},
        {"kavomark://betafriend/team-request/77", "Bets, team 77"},
        {"kavomark://betafriend/ref-request/881", "Bets, ref 881"},
        {"kavomark://betafriend/ref-request", "Bets"},
        {R"({"link":"sports/MLB?x=1"})", "Sports, league MLB"},
        {"fb55://open?link_click_id=https%3A%2F%2Fserver.example%2Ffantasy", "Fantasy"},
        // Hostile and broken ones.
        {"kavomark://casino/activate", "Casino, game activate"},
        {"kavomark://casino/..%2F..%2Fevil", "Casino, game ..%2F..%2Fevil"},
        {"kavomark://deactivate/123", ""},
        {"kavomark://activated/123", ""},
        {"kavomark://setpass/123", ""},
        {"kavomark://Sports/NFL", ""},
        {"kavomark:///sports", ""},
        {"file:///etc/passwd", ""},
        {"https://canvas.example/casino", ""},
        {"https:", ""},
        {"casino/blackjack", ""},
        {R"({"link":{"a":1}})", ""},
        {"{}", ""},
        {"", ""},
    };
    // Clears what the start of the app sent, so that the check after the loop covers the links
    // alone. None of them, not even the setpass one, may cause a request.
    app.peer().forget();
    for (const auto& [link, expected] : links)
        EXPECT_EQ(open(link), expected) << link;
    EXPECT_TRUE(app.peer().requests().isEmpty());
    EXPECT_TRUE(app.shown("backBtn"));
}

TEST_F(Routing, MailedLinksSignInAndSetAPasswordOnce)
{
    app.signUp();
    const QString activation = lastMailedLink("activate");
    open(activation);
    // The activation link is left unused while Ann is signed in, which is why the same link still
    // works after the logout below.
    EXPECT_TRUE(app.peer().requests("auth/activate").isEmpty());
    app.logOut();

    app.tap("authBTN");
    open(activation);
    app.type("NewPasswordText", "second secret");
    app.tap("SaveBTN");
    EXPECT_FALSE(app.shown("MessageBox") || app.shown("AuthScreens"));

    app.ask("POST", "users/fixpassword", {{"email", "ann@example.com"}});
    const QString reset = lastMailedLink("setpass");
    open(reset);
    app.type("NewPasswordText", "third secret");
    app.tap("SaveBTN");
    app.logOut();
    app.signIn("Ann", "third secret");
    EXPECT_TRUE(app.shown("chipsTxt"));
    EXPECT_FALSE(app.shown("SaveBTN"));

    app.logOut();
    open(activation);
    EXPECT_THAT(app.dismissMessage().toStdString(), HasSubstr("already been used"));
    // The part after the last slash is the code, which must not reach the debug trace. Were a link
    // empty, `HasSubstr("")` would match any trace and the check would fail instead of passing
    // unnoticed.
    for (const QString& link : {activation, reset})
        EXPECT_THAT(Utils::getDebugTrace().toStdString(),
                    Not(HasSubstr(link.section('/', -1).toStdString())));
}

TEST_F(Routing, APasswordLinkThatStartsTheAppWaitsForTheSavedSignIn)
{
    app.signUp();
    // Holds the reply to the saved sign-in, so that the link arrives while the sign-in is still
    // open. It has to be scripted before the restart that sends the request.
    app.peer().script("auth/gettoken", Script::hold());
    app.restart();
    open("kavomark://setpass/abc");
    EXPECT_FALSE(app.shown("SaveBTN"));
    app.releaseReplies();
    app.tap("SaveBTN");
    EXPECT_EQ(app.peer().last("users/change").field("code"), "abc");
}

TEST_F(Routing, ASecondStartHandsItsLinkToTheFirst)
{
    QStringList heard;
    {
        SingleInstance first(app.dataFolder());
        first.onInvoked([&](const QStringList& arguments) { heard = arguments; });
        const SingleInstance second(app.dataFolder());
        ASSERT_TRUE(first.isFirst() && !second.isFirst());
        EXPECT_TRUE(second.handOver({"kavomark://sports/NFL"}));
        // The link is delivered through the event loop, so the test lets events run until the
        // callback fires or the wait times out.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !heard.isEmpty(); }));
    }
    EXPECT_EQ(heard, QStringList{"kavomark://sports/NFL"});
    // Leaving the block destroyed both instances, so the folder is free and a new one is first
    // again.
    EXPECT_TRUE(SingleInstance(app.dataFolder()).isFirst());
}

QJsonObject notification(const char* type, int code, const QString& event = "42",
                         const QString& message = "News", const QString& sender = {})
{
    return {{"bet_type", type},
            {"bet_code", code},
            {"event_id", event},
            {"message", message},
            {"sender_id", sender}};
}

TEST_F(Routing, EachNotificationButtonReachesItsPlace)
{
    struct Case {
        const char* type;
        int code;
        const char* buttons;
        const char* tapped;
        /// Steps in a section, requests, and dialogs; "open" if the list stays, "kept" if the row does.
        const char* expected;
        const char* sender = "";
    };
    // For the first row, ACCEPT creates no section, sends pitboss/accept with id 42, leaves the
    // list open and deletes the notification, hence "pitboss/accept 42, open". For BetAFriend 1
    // the section takes over and no delete is sent, hence "Bets, opponent 42, kept".
    const Case cases[] = {
        {"Pitboss", 1, "DECLINE ACCEPT", "ACCEPT", "pitboss/accept 42, open"},
        {"Pitboss", 1, "DECLINE ACCEPT", "DECLINE", "pitboss/decline 42, open"},
        {"Pitboss", 2, "CANCEL OK", "OK", "Rooms, office"},
        {"Pitboss", 4, "CANCEL", "CANCEL", "open"},
        {"Pitboss", 5, "NO YES", "YES", "Rooms, figures 42"},
        {"Pitboss", 5, "NO YES", "NO", "open"},
        {"Pitboss", 7, "NO YES", "YES", "Rooms, wagers 42"},
        {"Pitboss", 9, "NO YES", "YES", "BuyTokensDialog"},
        {"BetAFriend", 1, "CANCEL OK", "OK", "Bets, opponent 42, kept"},
        {"BetAFriend", 2, "CANCEL OK", "OK", "Bets, ref 42, kept"},
        {"BetAFriend", 13, "CANCEL OK", "OK", "Bets, team 42, kept"},
        {"BetAFriend", 13, "CANCEL OK", "CANCEL", "bet/decline 42, open"},
        {"BetAFriend", 9, "CANCEL OK", "OK", "Bets, schedule"},
        {"BetAFriend", 12, "CANCEL OK", "OK", "open"},
        {"BetAFriend", 16, "CANCEL", "CANCEL", "open"},
        {"Sports", 1, "SHARE CANCEL OK", "OK", "AccountHistoryScrn"},
        {"Sports", 11, "SHARE CANCEL OK", "OK", "Rooms, figures 42", "3"},
        {"Sports", 9, "SHARE CANCEL OK", "SHARE", "mstatus/42, open, kept"},
        {"Sports", 10, "SHARE CANCEL OK", "SHARE", "status/42, open, kept"},
        {"Sports", 16, "SHARE CANCEL OK", "SHARE", "open, kept"},
        {"Horses", 2, "SHARE CANCEL OK", "SHARE", "hstatus/42, open, kept"},
        {"Fantasy", 1, "CANCEL OK", "OK", "Fantasy, results"},
        {"Fantasy", 2, "CANCEL OK", "CANCEL", "open"},
        {"Lottery", 1, "CANCEL OK", "OK", "open"},
    };
    app.signUp();
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.type << ' ' << each.code << ' ' << each.tapped);
        // The empty message leaves the button labels as the row's only texts, which the comparison
        // below relies on.
        receive({notification(each.type, each.code, "42", "", each.sender)});
        openList();
        EXPECT_THAT(app.texts("NotificationsMC.Row0"),
                    testing::UnorderedElementsAreArray(QString(each.buttons).split(' ')));
        app.peer().forget();
        app.tapText(each.tapped);

        // Requests and dialogs are noted after the tap has settled, so they follow the section's
        // steps in a fixed order whatever the real timing was.
        for (const char* path : {"pitboss/accept", "pitboss/decline", "bet/decline"}) {
            for (const Heard& request : app.peer().requests(path))
                note({path, request.field("id")});
        }
        if (app.shown("MessageBox"))
            app.dismissMessage();
        if (app.shown("ShareDialog")) {
            note({app.text("ShareDialog.Address").remove("https://canvas.example/app/")});
            app.tap("ShareDialog.ConfirmBtn");
        }
        for (const QString dialog : {"BuyTokensDialog", "AccountHistoryScrn", "NotificationsMC"}) {
            if (app.shown(dialog)) {
                note({dialog == "NotificationsMC" ? "open" : dialog});
                app.tap(dialog + ".CloseBtn");
            }
        }
        if (app.peer().requests("delete_notification").isEmpty())
            note({"kept"});
        EXPECT_EQ(std::exchange(steps, {}).join(", "), each.expected);
    }
}

TEST_F(Routing, TheListCountsReadsAndActsOnTheRowThatWasTapped)
{
    app.signUp();
    receive(
        {notification("Sports", 1, "1",
                      "Your straight wager #1 won $100.\r\nAshmoor Bison vs. Emberton Foxes"),
         notification("Pitboss", 1, "2", "<b>Robin Ashgrove</b> invites you to the room \"The Back Table\"."),
         notification(
             "BetAFriend", 1, "3",
             "Sasha Delmar offers you a bet:\nIt will snow on New Year's Day\nRisk $500 to win $750"),
         notification("Pitboss", 5, "4", "Last week's figures are ready. Would you like to see them?"),
         notification("Fantasy", 1, "5", QString("Your contest is over. ").repeated(8)),
         notification("Horses", 2, "6", "Your horses wager #6 lost $20.")});
    EXPECT_EQ(app.text("NotNumber"), "6");
    app.shot("notifications-badge");

    // With this reply held, the badge has to go as soon as the list opens, without waiting for the
    // server.
    app.peer().script("read_notifications", Script::hold());
    openList();
    app.shot("notifications");
    EXPECT_FALSE(app.shown("NotNumber"));
    EXPECT_TRUE(app.sees("<b>Robin"));
    EXPECT_EQ(app.clip("Row2.BG").frame(), 2);
    EXPECT_EQ(app.clip("Row0.BG").frame(), 1);

    // While the delete reply is held, removing Row0 already moves event 3 up from Row2 to Row1.
    // The second tap must open bet 3; going by the old position would have picked event 2.
    app.peer().script("delete_notification", Script::hold());
    app.tap("Row0.ButtonCancel");
    app.tap("Row1.ButtonOK");
    EXPECT_EQ(steps, (QStringList{"Bets", "opponent 3"}));
    // Opening a bet keeps its notification, so the last delete is still the one for event 1.
    EXPECT_EQ(app.peer().last("delete_notification").field("event_id"), "1");
    EXPECT_EQ(app.peer().requests("read_notifications").size(), 1);
    app.releaseReplies();

    app.logOut();
    // Bob's request for notifications fails, which must leave an empty list with none of Ann's
    // rows.
    app.peer().script("users/notifications", Script::dropBefore());
    app.signUp("Bob");
    openList();
    EXPECT_EQ(app.text("NoNotifications"), "You have no notifications!");
    app.shot("notifications-empty");
}

} // namespace
