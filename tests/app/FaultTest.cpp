#include "app/Soundness.h"

namespace {

/// The main road through one section, from the main menu.
struct Journey {
    const char* name;
    std::function<void(AppDriver&)> walk;
};

void tapAll(AppDriver& app, const QString& names)
{
    for (const QString& name : names.split(' '))
        app.tap(name);
}

const Journey JOURNEYS[] = {
    {"StraightWager",
     [](AppDriver& app) {
         tapAll(app, "SportsBtn StraightWagerBtn SportsFBallBtn SubmitBtn League101 SubmitBtn2");
         app.enterAmount("PSHomeBet", "5");
         tapAll(app, "ContinueBtn1 ConfirmBets.ContinueBtn2 BetConfirmation.ContinueBtn");
     }},
    {"Casino",
     [](AppDriver& app) {
         tapAll(app, "CasinoBtn Game3Btn dealBtn");
         app.advance(3s);
         app.tap("drawBtn");
         app.advance(3s);
     }},
    {"Fantasy",
     [](AppDriver& app) {
         tapAll(app, "FantasyBtn ContestLobbyBtn Sport3 Row0.EnterBTN SortSalaryButton");
         for (const QString& position : QString("PG PG SG SG SF SF PF PF C").split(' '))
             tapAll(app, "TypeContainer." + position + " DataContainer.Row0.AcceptButton");
         app.tap("EnterBTN");
     }},
    {"Horses",
     [](AppDriver& app) {
         tapAll(app, "SportsBtn HorsesBtn Horses1Btn DataContainer.Row0 RaceBlock.Row0.ChBoxWin");
         app.enterAmount("Stake.BetValue", "20");
         tapAll(app, "AddButton PlaceBTN");
     }},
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
     }},
    {"Header",
     [](AppDriver& app) {
         tapAll(app, "leaderBoardBtn CloseBtn");
         for (const char* panel : {"PendingWagersBtn", "AccountHistoryBtn"}) {
             app.tapProfileMenu(panel);
             app.tap("CloseBtn");
         }
         app.tapProfileMenu("DailyFiguresBtn");
     }},
};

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
    Faults() { app.signInSocial(); }

    void startAfresh()
    {
        // Long enough for new games, races and contests.
        app.jump(10min);
        app.restart();
        app.peer().forget();
    }

    // As far as the fault lets a user get.
    void walk()
    {
        try {
            GetParam().walk(app);
        } catch (const std::runtime_error&) {
        }
    }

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
            walk();
            ASSERT_TRUE(countRequests(app).contains(path));
            if (app.peer().held() > 0) {
                app.main().enableMainScreen(true);
                app.releaseReplies();
            }

            expectUsable(app);
            if (usualPosts.contains(path)) {
                EXPECT_LE(countRequests(app)[path], usualPosts[path]);
            }
            expectPursesAgree(app);
        }
    }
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
