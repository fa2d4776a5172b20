#include "app/Soundness.h"
#include "server/core/Ledger.h"
#include "server/rooms/Members.h"
#include "server/wagers/Book.h"

namespace {

/// The main road through one section, from the main menu.
struct Journey {
    const char* name;
    std::function<void(AppDriver&)> walk;
    /// The requests that act, by the ends of their paths. Until one of them is understood as accepted, no
    /// purse moves and nothing says that it succeeded.
    const char* acting = "";
    /// What only an acceptance shows.
    const char* confirmation = "";
    /// Runs once, before the first walk, for the user whom the walks are for.
    std::function<void(AppDriver&)> arrange;
};

void tapAll(AppDriver& app, const QString& names)
{
    for (const QString& name : names.split(' '))
        app.tap(name);
}

/// A wager of the room's player, placed behind the app's back for the owner to delete. It waits for
/// nothing, so that no result settles it first.
void placeInRoom(AppDriver& app)
{
    const server::Id owner = app.main().getUser().id.toLongLong();
    app.server().run([owner](server::Context& context) {
        for (const server::Member& member : membersOf(context, owner)) {
            if (member.standing != server::Standing::Accepted || !member.active())
                continue;
            server::Wager wager{.account = member.account(),
                                .category = server::Category::Sports,
                                .type = "Parlay",
                                .risk = server::Money::whole(5),
                                .toWin = server::Money::whole(20),
                                .lines = {"Two in a row"}};
            return placeWager(context, wager);
        }
        FAIL() << "nobody plays in the room";
    });
}

/// A new value on each walk, so that each walk has something to save.
QString nextValue(int base)
{
    static int walks = 0;
    return QString::number(base + walks++ % 100);
}

const Journey JOURNEYS[] = {
    {"StraightWager",
     [](AppDriver& app) {
         tapAll(app, "SportsBtn StraightWagerBtn SportsFBallBtn SubmitBtn League101 SubmitBtn2");
         app.enterAmount("PSHomeBet", "5");
         tapAll(app, "ContinueBtn1 ConfirmBets.ContinueBtn2 BetConfirmation.ContinueBtn");
     },
     "create_straight_wager", "BetConfirmation"},
    {"Casino",
     [](AppDriver& app) {
         tapAll(app, "CasinoBtn Game3Btn dealBtn");
         app.advance(3s);
         app.tap("drawBtn");
         app.advance(3s);
     },
     // A game changes its balance before it reports the change, and plays on whatever the answer.
     "benter"},
    {"Fantasy",
     [](AppDriver& app) {
         tapAll(app, "FantasyBtn ContestLobbyBtn Sport3 Row0.EnterBTN SortSalaryButton");
         for (const QString& position : QString("PG PG SG SG SF SF PF PF C").split(' '))
             tapAll(app, "TypeContainer." + position + " DataContainer.Row0.AcceptButton");
         app.tap("EnterBTN");
     },
     "fantasy/enter"},
    {"Horses",
     [](AppDriver& app) {
         tapAll(app, "SportsBtn HorsesBtn Horses1Btn DataContainer.Row0 RaceBlock.Row0.ChBoxWin");
         app.enterAmount("Stake.BetValue", "20");
         tapAll(app, "AddButton PlaceBTN");
     },
     "horses/create_wager"},
    {"FriendBet",
     [](AppDriver& app) {
         tapAll(app, "BetAFriendBtn betAFriendBtn PersonalButton InviteFriendsBtnMC");
         for (const char* name : {"Billie Navarro", "Casey Lindqvist"}) {
             app.tapText(name);
             app.tap("InviteFriendsBtnMC");
         }
         app.type("TitleTxt", "Race");
         app.type("DescriptionTxt", "To the lake");
         tapAll(app, "YourDown OppUp");
         app.enterAmount("WagerAmountTxt", "10");
         app.advance(500ms);
         tapAll(app, "StartBetBtn ConfirmBtn");
     },
     "bet/create create_straight_wager", "ConfirmBetCreate"},
    {"Header",
     [](AppDriver& app) {
         tapAll(app, "leaderBoardBtn CloseBtn");
         for (const char* panel : {"PendingWagersBtn", "AccountHistoryBtn"}) {
             app.tapProfileMenu(panel);
             app.tap("CloseBtn");
         }
         app.tapProfileMenu("DailyFiguresBtn");
     }},
    {"RoomOwner",
     [](AppDriver& app) {
         tapAll(app, "PitbossBtn AdminBtn btnPlayerMaintenance");
         app.type("Row0.txtGameLimit", nextValue(300));
         app.key(Qt::Key_Return);
         tapAll(app, "ContinueBTN backBtn btnLineEntry");
         app.choose("SelectSport", "Football");
         app.type("Row1.OUUnder", "-" + nextValue(110));
         tapAll(app, "ContinueBtn backBtn btnInvitePlayers btnInvite");
         app.tapText("Casey Lindqvist");
         app.tap("SubmitBtn");
         app.choose("Row0.selectType", nextValue(0).toInt() % 2 ? "Bronze" : "Silver");
         app.tap("ContinueBTN");
         placeInRoom(app);
         tapAll(app, "btnDeleteWagers AdminDeleteWagers.Row0 YesBtn");
     },
     "pitboss/multisave provider2/pitboss pitboss/invite pitboss_delete", "",
     [](AppDriver& app) { arrangeRoom(app, 0, 1); }},
    {"RoomPlayer",
     [](AppDriver& app) {
         tapAll(app, "PitbossBtn PlayerBtn Row0.EnterButton StraightWagerBtn SportsFBallBtn SubmitBtn "
                     "League101 SubmitBtn2");
         app.enterAmount("PSHomeBet", "5");
         tapAll(app,
                "ContinueBtn1 ConfirmBets.ContinueBtn2 BetConfirmation.ContinueBtn BetSelection.CasinoBtn "
                "Game6Btn betPlace2 dealBtn");
         app.advance(5s);
     },
     "pitboss/enter create_straight_wager pitboss/casino", "BetConfirmation",
     [](AppDriver& app) { arrangeRoom(app, 1, 0); }},
};

// What the user can see of his purses.
struct Purses {
    std::array<double, 4> chips;
    QString header;

    explicit Purses(AppDriver& app)
        : chips{app.main().getChips(Purse::Chips), app.main().getChips(Purse::Tournament),
                app.main().getChips(Purse::Room), app.main().getChips(Purse::Tokens)}
        , header(app.headerBalance())
    {
    }
    bool operator==(const Purses&) const = default;
};

void PrintTo(const Purses& purses, std::ostream* out)
{
    *out << purses.chips[0] << '/' << purses.chips[1] << '/' << purses.chips[2] << '/' << purses.chips[3]
         << ' ' << purses.header.toStdString();
}

bool isActing(const Journey& journey, const QString& path)
{
    const QStringList acting = QString(journey.acting).split(' ', Qt::SkipEmptyParts);
    return std::ranges::any_of(acting, [&](const QString& end) { return path.endsWith(end); });
}

// The requests of the REST interface, by path.
QMap<QString, int> countRequests(AppDriver& app, const QByteArray& method = {})
{
    QMap<QString, int> counts;
    for (const Heard& request : app.peer().requests()) {
        if (request.path.startsWith("/api/") && (method.isEmpty() || request.method == method))
            ++counts[request.path];
    }
    return counts;
}

class Faults : public testing::TestWithParam<Journey> {
protected:
    Faults()
    {
        app.signInSocial();
        if (GetParam().arrange)
            GetParam().arrange(app);
    }

    void startAfresh()
    {
        // Long enough for new games, races and contests.
        app.jump(10min);
        app.restart();
        app.peer().forget();
    }

    // As far as the fault lets a user get: a button may be covered, or a select left empty.
    void walk()
    {
        try {
            GetParam().walk(app);
        } catch (const std::exception& stop) {
            stopped = stop.what();
        }
    }

    std::string stopped;

    AppDriver app;
};

TEST_P(Faults, LeaveTheAppUsableAndThePursesRight)
{
    startAfresh();
    GetParam().walk(app);
    const QMap<QString, int> usualPosts = countRequests(app, "POST");

    for (const QString& path : countRequests(app).keys()) {
        for (const auto& [name, script] : faults()) {
            SCOPED_TRACE(path.toStdString() + ": " + name);
            startAfresh();
            app.peer().script(path, script);
            stopped.clear();
            std::optional<Purses> before;
            app.peer().watch([&](const Heard& request) {
                if (!before && request.path == path)
                    before.emplace(app);
            });
            walk();
            app.peer().watch({});
            ASSERT_TRUE(countRequests(app).contains(path));
            // Before any reload: what went wrong is what the user sees, even where the server has acted.
            const bool told = name != std::string_view("late") && name != std::string_view("expired");
            // An object that refuses nothing is the success that the server meant, where the app reads
            // none of its fields; the purses must then agree with the server's below.
            const bool takenAsSuccess = name == std::string_view("wrong types") && !app.shown("MessageBox");
            if (told && !takenAsSuccess && isActing(GetParam(), path)) {
                EXPECT_EQ(Purses(app), *before);
                EXPECT_TRUE(app.shown("MessageBox")) << stopped;
                if (*GetParam().confirmation) {
                    EXPECT_FALSE(app.shown(GetParam().confirmation));
                }
            }
            // A late answer comes once the user has left, and the room too.
            const std::optional<PitbossCasinoInfo> room = app.main().getUser().casino;
            if (app.peer().held() > 0) {
                app.main().enableMainScreen(true);
                app.releaseReplies();
            }

            expectUsable(app);
            if (usualPosts.contains(path)) {
                EXPECT_LE(countRequests(app)[path], usualPosts[path]);
            }
            expectPursesAgree(app, room);
        }
    }
}

// A server may leave `success` out of every reply that is no refusal.
TEST_P(Faults, LeanRepliesAreUnderstoodAsTheUsualOnes)
{
    startAfresh();
    GetParam().walk(app);
    const QMap<QString, int> usualPosts = countRequests(app, "POST");

    app.setLeanReplies(true);
    startAfresh();
    // To the end: each confirmation on the way has been shown and dismissed.
    GetParam().walk(app);
    app.shot(QString("lean-") + GetParam().name);
    EXPECT_FALSE(app.shown("MessageBox")) << app.text("MessageBox.Message").toStdString();
    // The same requests, and none of them twice.
    const QMap<QString, int> leanPosts = countRequests(app, "POST");
    for (const QString& path : QStringList(usualPosts.keys()) + leanPosts.keys())
        EXPECT_EQ(leanPosts.value(path), usualPosts.value(path)) << path.toStdString();
    expectUsable(app);
    expectPursesAgree(app);
}

TEST_P(Faults, HostileFieldsDoNotTripTheServer)
{
    startAfresh();
    GetParam().walk(app);
    for (const QString& path : countRequests(app).keys())
        expectHostileVariantsHandled(app, app.peer().last(path));
    expectPursesAgree(app);
}

INSTANTIATE_TEST_SUITE_P(Journeys, Faults, testing::ValuesIn(JOURNEYS),
                         [](const auto& test) { return test.param.name; });

} // namespace
