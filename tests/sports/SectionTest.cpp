/*
 * Walks through the sports section the way a user does, and checks which screens open, what the
 * server is asked for and which purse pays. Each test starts its own signed-in app, taps through
 * the menus, and then reads the screen together with the requests recorded by the peer. A scripted
 * reply has to be set before the tap that sends the request it answers.
 */
#include "Utils/Amounts.h"
#include "shell/sections/Navigation.h"
#include "sports/Bettor.h"

namespace sports {
namespace {

TEST(Section, LeadsThroughSportsAndLeaguesAndBack)
{
    Bettor ann;
    ann.tap("SportsBtn");
    ann.shot("bet-kinds");
    ann.tap("StraightWagerBtn");
    // Two taps tick the sport and untick it again, so nothing is chosen and Submit must be off.
    // The third tap ticks it for good.
    ann.tap("SportsOtherBtn");
    ann.tap("SportsOtherBtn");
    EXPECT_FALSE(ann.tappable("SubmitBtn"));
    ann.tap("SportsOtherBtn");
    ann.tap("SportsMLBBtn");
    EXPECT_TRUE(ann.sounds().contains("sports/BaseballSound"));
    ann.shot("sport-choice");
    ann.tap("SubmitBtn");
    EXPECT_FALSE(ann.shown("International"));
    // The leagues are tapped in reverse order, yet the request below lists 502 before 902.
    ann.tap("League902");
    ann.tap("League502");
    EXPECT_EQ(ann.shownText("LeagueListScreen.txtTitle"), "LEAGUES");
    ann.shot("leagues");
    ann.tap("SubmitBtn");
    const Heard asked = ann.peer().last(GAMES);
    EXPECT_EQ(asked.field("sport") + '|' + asked.field("league"), "5,11|502,902");
    EXPECT_TRUE(asked.field("team").isNull());
    EXPECT_FALSE(ann.shown("PSHomeSelect"));
    ann.wheel({600, 400}, -14);
    ann.shot("straight-other");

    // Each Back must undo one step, so the order of the names is the way in, reversed.
    for (const char* screen : {"LeagueListScreen", "SportsSelection", "BetSelection", "mainOptions"}) {
        ann.back();
        EXPECT_TRUE(ann.shown(screen)) << screen;
    }
}

TEST(Section, SoccerAndInternationalLists)
{
    Bettor ann;
    // The second tap on Row2 takes its tick off again, which leaves no league chosen and Continue
    // off.
    for (const char* button : {"SportsBtn", "StraightWagerBtn", "SportsSoccerBtn", "Row2", "Row2"})
        ann.tap(button);
    EXPECT_FALSE(ann.tappable("ContinueBTN"));
    ann.tap("Row3");
    ann.tap("Row0");
    // Unlike the other league list's, this title is not upper-cased.
    EXPECT_EQ(ann.shownText("txtLeaguesList"), "Leagues");
    ann.shot("soccer-leagues");
    ann.tap("ContinueBTN");
    EXPECT_EQ(ann.peer().last(GAMES).field("league"), "801,804");
    EXPECT_FALSE(ann.shown("SelectPeriod"));
    ann.enterAmount(ann.game(0) + "MLDrawBet", "40");
    ann.shot("straight-soccer");
    ann.proceed();
    // The 40 staked on the draw is itself the amount risked, as at a plus price, so 10,000 becomes
    // 9,960.
    ann.confirmAndExpect(9960);
    ann.tap("BetConfirmation.CloseBtn");

    // The league ticked on the first list must survive the trip through the international list, so
    // the request carries both, 203 and 252.
    for (const char* button : {"StraightWagerBtn", "SportsBBallBtn", "SubmitBtn", "League203",
                               "International", "Row1", "ContinueBTN"})
        ann.tap(button);
    EXPECT_EQ(ann.peer().last(GAMES).field("league"), "203,252");
}

TEST(Section, TournamentsUseTheirOwnPurse)
{
    Bettor ann;
    ann.tap("TournamentsBtn");
    ann.shot("tournaments");
    // Tournaments show a purse of 5,000 in the header. The main 10,000 must be back, untouched,
    // once the section is left.
    EXPECT_EQ(ann.headerBalance(), "$5,000");
    ann.tap("LeagueNHLBtn");
    EXPECT_FALSE(ann.tappable("TeaserBtn"));
    EXPECT_FALSE(ann.tappable("HorsesBtn"));
    ann.back();
    ann.tap("LeagueNBABtn");
    ann.tap("TeaserBtn");
    EXPECT_FALSE(ann.sees("FB"));
    ann.back();

    ann.tap("StraightWagerBtn");
    // One chip more than the tournament purse, though well within the main one, which shows that
    // the check looks at the right purse.
    ann.enterAmount(ann.game(0) + "PSHomeBet", "5001");
    ann.proceed();
    ann.proceed();
    EXPECT_EQ(ann.dismissMessage(), "Not Enough Chips!");
    ann.back();
    ann.enterAmount(ann.game(0) + "PSHomeBet", "100");
    ann.proceed();
    // The price comes from the server's lines, so the risk is read off the screen instead of being
    // written here as a number.
    ann.confirmAndExpect(5000 - typedAmount(ann.text("Risking")), Purse::Tournament);
    ann.tap("BetConfirmation.ContinueBtn");
    EXPECT_TRUE(ann.shown("TRNLeagues"));
    ann.back();
    EXPECT_EQ(ann.headerBalance(), "$10,000");
}

TEST(Section, EntriesOpenTheirScreens)
{
    Bettor ann;
    // Forgets earlier requests first, so that what is counted afterwards belongs to this entry.
    // The entry runs straight after the section opens, before anything has settled, as a link from
    // elsewhere in the app would.
    const auto enter = [&ann](SectionMode mode, const std::function<void(SportsSection&)>& entry) {
        ann.peer().forget();
        entry(*ann.main().navigation().openSports(mode));
        ann.settle();
    };
    // Asks for the league by name and then by sport and id. The later call is the one that counts,
    // so the id decides: "soccer" with 806 must open MLS. Name and id are captured by value
    // because the returned function runs after this one has ended.
    const auto leagueLink = [](const QString& name, const QString& id) {
        return [name, id](SportsSection& section) {
            section.takeMeToLeague(name);
            section.takeMeToSportLeague(name, id);
        };
    };

    // The leagues are still loading, so only the last entry runs.
    enter(MODE_SPORTS, [](SportsSection& section) {
        section.takeMeToLeague("nba");
        section.takeMeToLeague("nhl");
    });
    ASSERT_EQ(ann.peer().requests(GAMES).size(), 1);
    EXPECT_TRUE(ann.sees("Hockey - NHL"));
    enter(MODE_SPORTS, leagueLink("soccer", "806"));
    EXPECT_TRUE(ann.sees("Soccer - MLS"));
    enter(MODE_SPORTS, leagueLink("football", "104"));
    EXPECT_TRUE(ann.sees("Football - CFL"));
    ann.back();
    ann.back();
    EXPECT_TRUE(ann.shown("BetSelection"));

    enter(MODE_SPORTS, [](SportsSection& section) { section.takeMeToHS("basketball"); });
    // Boys' basketball is meant: "3" is the id that BoysBasketball has in the sport list.
    EXPECT_EQ(ann.peer().last("provider2/leagues").field("sport"), "3");
    // A name that is no tournament leaves the user on the list of leagues, while a known one goes
    // on to the bet kinds.
    enter(MODE_TOURNAMENT, [](SportsSection& section) { section.takeMeToTournament("Curling"); });
    EXPECT_TRUE(ann.shown("TRNLeagues"));
    enter(MODE_TOURNAMENT, [](SportsSection& section) { section.takeMeToTournament("MLB"); });
    EXPECT_TRUE(ann.shown("BetSelection"));
}

TEST(Section, AVisitorMayLookButIsAskedToSignIn)
{
    Bettor ann;
    ann.logOut();
    ann.openNfl();
    ann.enterAmount(ann.game(0) + "PSHomeBet", "100");
    ann.proceed();
    ann.proceed();
    // Signing in happens in the middle of placing the bet. The confirmation afterwards needs no
    // new taps on the list, so the stake has to survive the sign-in.
    ann.signIn();
    ann.confirmAndExpect(10'000 - typedAmount(ann.text("Risking")));
}

TEST(Section, SurvivesFailedAndSenselessReplies)
{
    Bettor ann;
    ann.peer().script("provider2/pro", Script::dropBefore());
    ann.tap("SportsBtn");
    ann.dismissMessage();
    EXPECT_FALSE(ann.shown("BetSelection"));
    ann.back();

    // Well-formed JSON with the wrong shapes: a number for the periods, then a number, a null and
    // a game without prices among the games. All of it must be skipped and end as an empty result.
    ann.peer().script(GAMES, Script::raw(R"({"periods": 3, "games": [7, null, {"lines": {"G": {}}}]})"));
    ann.openNfl();
    EXPECT_TRUE(ann.sees("No Results For Football - NFL"));
    ann.back();
    ann.tap("SubmitBtn");
    ann.peer().script(GAMES, Script::refuse());
    ann.choose("SelectPeriod", 1);
    ann.dismissMessage();
    // The new period's lines never came, so the select must go back to the period whose lines are
    // still on show.
    EXPECT_EQ(ann.text("SelectPeriod"), "Game");
}

} // namespace
} // namespace sports
