/*
 * Covers bets that join several picks on one ticket, parlays and teasers, and then the school
 * sections, which add a filter before any lines are shown. Picks are ticked on the list, a single
 * stake is entered for the whole ticket, and the confirmation starts a ticket and sends its legs
 * one by one. The stake is charged once, after the last leg is accepted, so a failure on the way
 * must leave both purses unchanged. A block is a school list placed on the same page as the other
 * lines, and its rows are looked up within it.
 */
#include "Utils/Amounts.h"
#include "Utils/RowList.h"
#include "Utils/SimpleSlider.h"
#include "platform/Numbers.h"
#include "sports/Bettor.h"

namespace sports {
namespace {

// Ticks the home spread of the first games listed, one leg for each game.
void tickGames(Bettor& ann, int count, const QString& within = "PlaceBets")
{
    for (int game = 0; game < count; ++game)
        ann.tap(ann.game(game, within) + "PSHome");
}

// Picks a teaser type by its label and stops at the choice of leagues.
void openTeaserLeagues(Bettor& ann, const QString& code)
{
    ann.tap("SportsBtn");
    ann.tap("TeaserBtn");
    ann.shot("teaser-types");
    ann.tapText(code);
}

TEST(Parlay, FromTheMenuToAnAcceptedTicket)
{
    Bettor ann;
    ann.openNfl("ParlayBtn");
    const QString first = ann.game(0);
    // Spread and money line of one game exclude each other, so the second tick replaces the first.
    // That leaves a single event, too few for a parlay.
    for (const char* cell : {"MLAway", "PSHome"})
        ann.tap(first + cell);
    ann.proceed();
    EXPECT_EQ(ann.dismissMessage(), "A Parlay must consist of between 2 and 15 events!");
    // Over and under exclude each other as well, but a total may stand beside a spread of the same
    // game. With the pick from another game the ticket has three legs.
    for (const char* cell : {"OUHome", "OUAway"})
        ann.tap(first + cell);
    ann.tap(ann.game(2) + "MLAway");
    ann.shot("parlay-lines");

    ann.proceed();
    // Continue is off until a stake is entered.
    EXPECT_FALSE(ann.tappable("ContinueBtn1"));
    ann.enterAmount("ToRiskTxt", "1500");
    ann.shot("parlay-risk");
    ann.proceed();
    ann.shot("parlay-confirm");
    const QString win = numberText(typedAmount(ann.text("ToWin")));
    // Each leg's request states the full 1,500, yet the ticket costs it once: 10,000 becomes
    // 8,500.
    ann.confirmAndExpect(8500);

    QStringList legs;
    for (const Heard& leg : ann.peer().requests(LEG)) {
        legs << leg.field("line") + leg.field("side");
        EXPECT_EQ(leg.field("bet_type") + leg.field("risk") + ' ' + leg.field("to_win"), "Parlay1500 " + win);
    }
    // Legs go out in the order of the list, game by game and spread before total, not in the order
    // of the taps.
    EXPECT_EQ(legs.join(' '), "PSHOME OUAWAY MLAWAY");
    ann.tap("ShareButton");
    EXPECT_TRUE(ann.text("Address").endsWith("parlay/" + ann.peer().last(LEG).field("ticket_id")));
}

TEST(Parlay, TakesFifteenLegsAndNoMore)
{
    Bettor ann;
    ann.openNfl("ParlayBtn");
    auto& list = ann.root().child<RowList>("PlaceBets.BetData");
    // Eight rows with two picks each make 16 legs, one over the limit. Scrolling brings each row
    // to the top, where game(0) finds it.
    for (int row = 1; row <= 8; ++row) {
        list.slider().goTop(list.topOf(row));
        ann.tap(ann.game(0) + "PSHome");
        ann.tap(ann.game(0) + "OUHome");
    }
    ann.proceed();
    EXPECT_EQ(ann.text("MessageBox.Title"), "Too Many Events!");
    ann.dismissMessage();
    // The list still stands at the last row, so this tap takes back its total and leaves 15 legs,
    // the most allowed.
    ann.tap(ann.game(0) + "OUHome");
    ann.stakeTicket("1000");
    ann.confirmAndExpect(9000);
}

TEST(Parlay, ALegThatFailsChargesNothingAndANewTicketFollows)
{
    Bettor ann;
    ann.openNfl("ParlayBtn");
    tickGames(ann, 3);
    ann.stakeTicket("100");
    // The first attempt gets no ticket at all. The second gets one, but the script lets two legs
    // pass and drops the third. Neither may charge anything.
    ann.peer().script("wager/start_parlay", Script::raw("<html/>"));
    ann.peer().script(LEG, Script::dropBefore(), 2);
    for (int attempt = 0; attempt < 2; ++attempt) {
        ann.proceed();
        EXPECT_NE(ann.dismissMessage(), "");
        EXPECT_EQ(ann.headerBalance(), "$10,000");
        EXPECT_EQ(ann.serverChips(), 10'000);
    }
    ann.confirmAndExpect(9900);
    // The half-filled ticket is abandoned: the attempt that succeeds sends its legs under a new
    // ticket id.
    EXPECT_NE(ann.peer().requests(LEG).first().field("ticket_id"), ann.peer().last(LEG).field("ticket_id"));
}

TEST(Parlay, LosesTheLegsThatBegin)
{
    Bettor ann;
    ann.openNfl("ParlayBtn");
    tickGames(ann, 3);
    ann.stakeTicket("100");
    // The first game begins after the stake was entered. Two legs are still a valid parlay, so the
    // ticket stays and the list's count follows.
    ann.jump(5min);
    EXPECT_EQ(ann.dismissMessage(), BEGUN);
    EXPECT_EQ(ann.findAll("ParlayRiskScreen.BetText").size(), 2);
    ann.back();
    EXPECT_EQ(ann.text("txtPicks"), "Selected: 2");

    ann.proceed();
    // Now one leg would remain, too few for a ticket. The list comes back and its count is blank.
    ann.jump(5min);
    EXPECT_EQ(ann.dismissMessage(), BEGUN);
    EXPECT_EQ(ann.text("PlaceBets.txtPicks"), "");
}

TEST(Parlay, SchoolBlocksJoinTheTicket)
{
    Bettor ann;
    for (const char* button : {"SportsBtn", "ParlayBtn", "SportsHockeyBtn", "AmateurBBallParlBtn"})
        ann.tap(button);
    ann.shot("sport-choice-parlay");
    for (const char* button : {"SubmitBtn", "League701", "AM1"})
        ann.tap(button);
    ann.shot("leagues-school");
    ann.tap("SubmitBtn");
    // A school block starts with its title and filter and has no games until the filter is
    // submitted.
    EXPECT_EQ(ann.text("LeagueNameText"), "Football Amateur Leagues");
    ann.shot("parlay-block-empty");

    ann.tap(ann.game(0) + "MLHome");
    // Without the block's name the filter and the games would be looked for in the whole list.
    ann.submitSchoolFilter("Block0");
    ann.tap(ann.game(1, "Block0") + "OUHome");
    ann.shot("parlay-block");
    ann.stakeTicket("50");
    ann.confirmAndExpect(9950);
    // The block's leg is sent first although it was ticked last, and each leg carries its own
    // sport and league.
    EXPECT_EQ(ann.peer().requests(LEG).first().field("sport"), "Football");
    EXPECT_EQ(ann.peer().last(LEG).field("league"), "NHL");
}

TEST(Parlay, ASchoolLegOfALaterPeriodIsCheckedAgainstItsOwnLines)
{
    Bettor ann;
    for (const char* button : {"SportsBtn", "ParlayBtn", "SportsFBallBtn", "SportsHighSchoolParlBtn",
                               "SubmitBtn", "League101", "HS1", "SubmitBtn"})
        ann.tap(button);
    ann.submitSchoolFilter("Block0");
    // Both picks are made in the second half, so the ticket must be checked against those lines. A
    // check against the full game's would compare different numbers.
    ann.tap("SelectPeriod");
    ann.tapText("2nd Half");
    ann.tap(ann.game(1, "Block0") + "OUHome");
    ann.tap(ann.game(2, "Block0") + "OUHome");
    ann.stakeTicket("50");
    ann.advance(2s);
    ann.confirmAndExpect(9950);
    EXPECT_EQ(ann.peer().last(LEG).field("period"), "2H");
}

TEST(Teaser, FromTheMenuToAnAcceptedTicket)
{
    Bettor ann;
    openTeaserLeagues(ann, "3T FB 6");
    ann.shot("leagues-teaser");
    ann.tap("League101");
    ann.tap("SubmitBtn");
    tickGames(ann, 2);
    // This teaser wants exactly the number of events its type names, three here, so two ticks are
    // turned down.
    ann.proceed();
    EXPECT_EQ(ann.dismissMessage(), "This bet requires 3 events!");
    // The number shown already includes the teaser's points. The leg must send this total and not
    // the one from the line.
    const QString over = ann.text(ann.game(1) + "OUHome.CheckBoxText");
    ann.tap(ann.game(1) + "OUHome");
    ann.shot("teaser-lines");

    ann.proceed();
    // Backing out of the stake keeps the ticks, so the ticket can be staked again without choosing
    // anew.
    ann.tap("CancelBtn1");
    ann.stakeTicket("33");
    // The teaser pays 160 for each 100 risked: 33 gives 52.8, cut to 52. The same 160 goes out as
    // the leg's price in place of the line's own.
    EXPECT_EQ(ann.text("ToWin"), "$52");
    ann.confirmAndExpect(9967);
    const Heard leg = ann.peer().last(LEG);
    EXPECT_EQ("O " + leg.field("total"), over);
    EXPECT_EQ(leg.field("bet_type") + '|' + leg.field("bet_extra") + '|' + leg.field("over"),
              "Teaser|3T FB 6|160");
}

TEST(Teaser, WithoutAPriceIsRefused)
{
    Bettor ann;
    // The type lacks a teaserPrice, and without one the ticket is turned down at Continue. noTotal
    // takes the totals off the list, so just the sides can be ticked.
    const QJsonObject type{
        {"sport", "1"}, {"label", "FREE"}, {"bets", 2}, {"teaserPoints", 6}, {"noTotal", true}};
    ann.peer().script("provider2/teasers", Script::reply({{"teasers", QJsonArray{type}}}));
    ann.tap("SportsBtn");
    ann.tap("TeaserBtn");
    ann.tapText("FREE");
    ann.tap("League101");
    ann.tap("SubmitBtn");
    EXPECT_FALSE(ann.shown(ann.game(0) + "OUHome.CheckBox"));
    tickGames(ann, 2);
    ann.proceed();
    EXPECT_EQ(ann.dismissMessage(), "This teaser is not on offer.");
}

TEST(School, StraightWagerAndTheRememberedFilter)
{
    Bettor ann;
    for (const char* button : {"SportsBtn", "StraightWagerBtn", "SportsHighSchoolBtn"})
        ann.tap(button);
    ann.shot("school-sports");
    ann.tap("HSGirlsBBallBtn");
    ann.tap("SubmitBTN");
    // An incomplete filter sends no request for games, and with no lines there is nothing to
    // continue with.
    EXPECT_FALSE(ann.tappable("ContinueBtn1"));
    EXPECT_TRUE(ann.peer().requests(GAMES).isEmpty());
    EXPECT_EQ(ann.peer().last("provider2/leagues").field("type"), "high school");

    ann.submitSchoolFilter();
    ann.shot("school-straight");
    ann.choose("SelectTeam", 2);
    const QString team = ann.text("SelectTeam");
    ann.tap("SubmitBTN");
    // Without its trailing dot the name is that of the row itself, so all texts in the row are
    // searched for the team.
    EXPECT_TRUE(ann.texts(ann.game(0).chopped(1)).contains(team));
    ann.choose(ann.game(0) + "OUAwaySelect", 1);
    ann.enterAmount(ann.game(0) + "OUAwayBet", "100");
    ann.proceed();
    ann.confirmAndExpect(10'000 - typedAmount(ann.text("Risking")));
    EXPECT_EQ(ann.peer().last(STRAIGHT).field("sport"), "Girls Basketball");
    ann.tap("BetConfirmation.ContinueBtn");

    ann.peer().forget();
    for (const char* button : {"StraightWagerBtn", "SportsHighSchoolBtn", "HSGirlsBBallBtn"})
        ann.tap(button);
    EXPECT_EQ(ann.text("SelectTeam"), team);
    // Another state makes the chosen league and team meaningless, so both selects return to their
    // placeholders. No games are asked for, and the states are not fetched again.
    ann.choose("SelectState", 2);
    ann.tap("SubmitBTN");
    EXPECT_EQ(ann.text("SelectLeague") + ann.text("SelectTeam"), "LEAGUETEAM");
    EXPECT_TRUE(ann.peer().requests(GAMES).isEmpty());
    EXPECT_TRUE(ann.peer().requests("provider2/states").isEmpty());

    ann.back();
    ann.back();
    // The amateur section does not take over the filter remembered for high schools, even for the
    // same sport button.
    ann.tap("AmateurBBallBtn");
    ann.tap("HSGirlsBBallBtn");
    EXPECT_EQ(ann.text("SelectState"), "STATE");
}

TEST(School, Parlay)
{
    Bettor ann;
    for (const char* button :
         {"SportsBtn", "ParlayBtn", "AmateurBBallParlBtn", "SubmitBtn", "HSBoysSoccerBtn"})
        ann.tap(button);
    ann.submitSchoolFilter();
    ann.tap(ann.game(0) + "MLHome");
    // The draw replaces the home money line, so two legs are sent and not three.
    ann.tap(ann.game(0) + "MLDraw");
    ann.tap(ann.game(1) + "OUAway");
    ann.shot("school-parlay");
    ann.stakeTicket("200");
    ann.confirmAndExpect(9800);
    ASSERT_EQ(ann.peer().requests(LEG).size(), 2);
    EXPECT_EQ(ann.peer().requests(LEG).first().field("side"), "DRAW");
}

TEST(School, Teaser)
{
    Bettor ann;
    openTeaserLeagues(ann, "2T BK 4");
    ann.tap("LeagueSelectionBtnHSTeasers");
    ann.submitSchoolFilter();
    tickGames(ann, 2);
    ann.stakeTicket("110");
    ann.confirmAndExpect(9890);
    // The same amounts as for the -110 teaser in the pricing tests: 110 risked, 99 to win.
    EXPECT_EQ(ann.peer().last(LEG).field("sport") + ann.peer().last(LEG).field("to_win"),
              "Boys Basketball99");
}

} // namespace
} // namespace sports
