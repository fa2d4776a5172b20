/*
 * Drives the screens for betting with a friend: choosing people, filling the form, accepting, side
 * bets, refereeing and the schedule. A test taps clips by name, then checks what is shown, the
 * header balance and the requests that reached the scripted peer. Replies are prepared with
 * peer().script or scriptSchedule before the tap that asks for them, and a held reply waits for
 * releaseReplies. Three lists of friends come before the personal form, with one invite call for
 * each, and their order matters because a friend chosen in one list is missing from the next.
 */
#include "Utils/SimpleSelect.h"
#include "betafriend/Challenger.h"

namespace betafriend {
namespace {

using Screens = Challenger;

const QString INVITE = "InviteFriendsBtnMC";

/// As long in every way as the form allows.
QJsonObject crowdedBet(const QString& winner = "")
{
    // The second name carries markup, which has to appear on the screens as plain characters.
    const QJsonArray names{"Maximiliana Featherstonehaugh", "<b>Bo</b>", "Kit Fennimore", "Jules Varga",
                           "Remy Tanaka"};
    // Figures come partly as numbers and partly as strings, as odd1 and odd2 do. The sentence is
    // 52 characters long, so four copies make 208 and the cut leaves exactly 200.
    return {{"event_id", "7"},
            {"type", "personal"},
            {"title", "Who carries the piano up to the fifth floor without a break"},
            {"description",
             QString("No lift, no straps and no help from the neighbours. ").repeated(4).left(200)},
            {"bettor_name", names[0]},
            {"bettee_name", names[1]},
            {"ref_name", "Casey Lindqvist, Devon Achebe, Robin Ashgrove"},
            {"odd1", -1000},
            {"odd2", "200"},
            {"risk1", 9'999'999'990.0},
            {"to_win1", 999'999'999},
            {"risk2", 10000},
            {"to_win2", 20000},
            {"team1", names},
            {"team2", names},
            {"winner", winner},
            {"complete_time", "Mar 12 10:05 AM ET"}};
}

TEST_F(Screens, AChoiceKeepsItsLimitsAndStartsAfreshWhenEnteredForward)
{
    open("betAFriendBtn");
    tap("PersonalButton");
    // Five chosen friends are one too many. The tap on BILLIE below takes one back, and with four
    // left the button works.
    for (int row = 0; row < 5; ++row)
        tap("Row" + QString::number(row));
    EXPECT_FALSE(tappable(INVITE));
    tapText(BILLIE);
    shot("friends-choice");
    tap(INVITE);
    // CASEY went into the first list's choice and is not offered again, while BILLIE, taken back,
    // still is.
    EXPECT_FALSE(sees(CASEY));
    EXPECT_FALSE(tappable(INVITE));
    tapText(BILLIE);

    back();
    // Going back keeps the first choice, so this tap removes CASEY from it. That is why CASEY can
    // be invited from the second list, while DEVON stays out of the third.
    tapText(CASEY);
    tap(INVITE);
    // BILLIE was ticked here before going back; entering the list forward again has dropped that
    // tick.
    EXPECT_FALSE(tappable(INVITE));
    invite({CASEY});
    EXPECT_TRUE(sees(BILLIE));
    EXPECT_FALSE(sees(CASEY));
    EXPECT_FALSE(sees(DEVON));
}

TEST_F(Screens, MutualFriendsNeverReplaceFriends)
{
    open("betAFriendBtn");
    tap("PersonalButton");
    back();
    // The first visit has already loaded the friends. This second request fails, and BILLIE must
    // still be there to invite.
    peer().script("users/friends", Script::dropBefore());
    tap("PersonalButton");
    dismissMessage();
    invite({});
    invite({BILLIE});
    back();
    back();
    invite({});
    EXPECT_TRUE(sees(BILLIE));
}

TEST_F(Screens, TheFormChecksAtTheTapAndTheMenuResetsOnlyItsOdds)
{
    openForm();
    fillForm("100");
    tap("PublicCheck");
    tap("oppSelect.btnSelectButton");
    shot("friends-odds-list");
    tap("Item93");
    EXPECT_EQ(text("OppOddsTxt"), "120");
    type("TitleTxt", "");
    // The click goes straight to the clip with no time advanced since the title was emptied, so
    // the form has to look at its fields at that very moment.
    clip("StartBetBtn").click();
    EXPECT_EQ(currentScreen(), "PlaceBet");
    type("TitleTxt", " ");

    // Five steps lead from the form to the menu: three lists, the choice of the kind of bet, and
    // the menu itself.
    for (int step = 0; step < 5; ++step)
        back();
    tap("betAFriendBtn");
    tap("PersonalButton");
    invite({});
    invite({BILLIE});
    invite({CASEY});
    advance(1s);
    EXPECT_FALSE(tappable("StartBetBtn"));
    EXPECT_TRUE(shown("OppOddsLabel"));
    EXPECT_EQ(dynamic_cast<SimpleSelect&>(clip("oppSelect")).selectedIndex(), -1);
    // Nothing but the odds is entered on this second visit, yet the bet can be sent. The title of
    // a single space and the amount have therefore survived the menu.
    tap("YourUp");
    tap("OppUp");
    advance(500ms);
    tap("StartBetBtn");
    tap("ConfirmBtn");
    EXPECT_EQ(peer().last("bet/create").field("odd2"), "100");
    EXPECT_EQ(peer().last("bet/create").field("public"), "0");
}

TEST_F(Screens, CreatingNeedsTheRiskAndAcceptingMore)
{
    openForm();
    // Winning 100 costs 110 here, so 9092 needs 10,001.2 and exceeds the balance of 10,000, while
    // 9091 needs 10,000.1, shown as $10,000.
    fillForm("9092");
    tap("StartBetBtn");
    EXPECT_EQ(dismissMessage(), "You don't have enough chips to create this bet!");
    enterAmount("WagerAmountTxt", "9091");
    tap("StartBetBtn");
    EXPECT_EQ(text("YourRiskTxt"), "$10,000");

    const QString tooFew = "You don't have enough chips to accept this bet!";
    // The invitation's risk2 is 10000, exactly what the user holds, and accepting is still
    // refused: it needs a balance above the risk.
    peer().script("bet/get", Script::reply({{"bet", crowdedBet()}}));
    follow("team-request/7");
    shot("friends-invitation-crowded");
    tap("AcceptAcceptBtn");
    EXPECT_EQ(dismissMessage(), tooFew);

    // At odds of -1000, winning 1000 means risking 10,000, again the whole balance.
    scriptSchedule("bet/onafriendlist", {crowdedBet(), crowdedBet()});
    open("betOnAFriendBtn");
    type("Row0.WagerAmountTxt", "1000");
    shot("friends-side-bets-crowded");
    tap("Row0.Bet0Button");
    tap("CWYesBtn");
    EXPECT_EQ(dismissMessage(), tooFew);
    EXPECT_TRUE(peer().requests("bet/accept").isEmpty());
    EXPECT_TRUE(peer().requests("bet/createon").isEmpty());
}

TEST_F(Screens, AFailedCreationCostsNothingAndCanBeTriedAgain)
{
    openLines();
    enterAmount("PSHomeBet", "100");
    tap("ContinueBtn1");
    // Cancelling asks for confirmation, and NoBtn keeps the bet open, so ConfirmBtn can still be
    // tapped in the loop.
    tap("CancelBtn");
    tap("NoBtn");
    // A bet on a game line takes two requests. Failing the second one after the first has
    // succeeded must leave the balance alone too.
    for (const char* path : {"wager/create_straight_wager", "bet/create"}) {
        for (const Script& fault : {Script::refuse(), Script::dropBefore(), Script::raw("<html>")}) {
            peer().script(path, fault);
            tap("ConfirmBtn");
            EXPECT_NE(dismissMessage(), "");
            EXPECT_FALSE(loading());
            EXPECT_TRUE(tappable("CancelBtn"));
            EXPECT_EQ(headerBalance(), "$10,000");
        }
    }

    // Forgetting the six failed attempts makes the last check speak of the final tap alone, which
    // is refused without a request because the game has begun.
    peer().forget();
    jump(6min);
    dismissMessage();
    tap("ConfirmBtn");
    EXPECT_EQ(dismissMessage(), "Events you have selected have already begun");
    EXPECT_TRUE(peer().requests("wager/create_straight_wager").isEmpty());
}

// The pick is spent once the bet exists: a game that starts while the user reads the news is no warning.
TEST_F(Screens, ACreatedGameLineBetLeavesNoPickBehind)
{
    openLines();
    enterAmount("PSHomeBet", "100");
    tap("ContinueBtn1");
    tap("ConfirmBtn");
    ASSERT_TRUE(shown("ConfirmBetCreate"));
    // The same jump brings up a message in the test above, where the pick is still waiting.
    jump(6min);
    advance(1s);
    EXPECT_FALSE(shown("MessageBox")) << texts("MessageBox").join('|').toStdString();
}

TEST_F(Screens, ALateReplyDrawsNothingButStillCosts)
{
    peer().script("bet/create", Script::hold());
    createPersonalBet("100");
    main().navigation().backButton().press();
    releaseReplies();
    // The user has left the confirmation, but the bet exists on the server: 10,000 - 110 = 9,890.
    EXPECT_EQ(headerBalance(), "$9,890");
    tap("StartBetBtn");
    EXPECT_FALSE(shown("ConfirmBetCreate"));
}

TEST_F(Screens, ABetCostsWhatTheServerSaysItTookAndABareSuccessTellsOfNothing)
{
    // The answer is replaced but the bet is still made, as the comparison with serverChips shows.
    peer().script("bet/create", Script::garble(R"({"bet":{"risk1":"110","title":"Race to the lake"}})"));
    createPersonalBet("100");
    EXPECT_EQ(text("ConfirmBetCreate.txtMessageText"), "Bet 'Race to the lake' Created!");
    EXPECT_EQ(headerBalance(), "$9,890");
    EXPECT_EQ(main().getChips(), serverChips());

    scriptSchedule("bet/onafriendlist", {crowdedBet()});
    // Success without a bet gives no figure to subtract, so the balance stays at 9,890.
    peer().script("bet/createon", Script::reply({{"success", true}}));
    open("betOnAFriendBtn");
    type("Row0.WagerAmountTxt", "100");
    tap("Row0.Bet0Button");
    tap("CWYesBtn");
    EXPECT_TRUE(dismissMessage().startsWith("The server's answer could not be understood"));
    EXPECT_EQ(headerBalance(), "$9,890");
}

TEST_F(Screens, ARefereeSendsOneDecisionAtATime)
{
    scriptSchedule("bet/refschedule", {crowdedBet(), crowdedBet("team"), crowdedBet("anything")});
    open("RefScheduleBtn");
    shot("friends-referee-crowded");
    peer().script("bet/winner", Script::hold());
    tap("Row0.Winner1Button");
    EXPECT_EQ(text("ConfirmWinnerTxt"), "Are you sure you want to select team \"<b>Bo</b>\" as winner?");
    tap("CWYesBtn");
    EXPECT_EQ(peer().last("bet/winner").field("winner"), "opponent");
    // While the first decision is under way, the row's other button is off. It returns once the
    // server, which does not know this made-up bet, has refused.
    EXPECT_FALSE(tappable("Row0.Winner0Button"));
    releaseReplies();
    EXPECT_EQ(dismissMessage(), "There is no such bet");
    EXPECT_TRUE(tappable("Row0.Winner0Button"));
}

TEST_F(Screens, ListsSurviveIllTypedRecordsAndKeepTypedAmounts)
{
    // One sound record is followed by an object with ill-typed fields and three values that are no
    // objects.
    const QJsonArray bets{crowdedBet("opponent"),
                          QJsonObject{{"team1", 5}, {"odd1", QJsonArray()}, {"risk1", "x"}}, 3, "", true};
    scriptSchedule("bet/schedule", bets);
    open("PlayerScheduleBtn");
    EXPECT_EQ(text("Row0.YourRiskTxt"), "$9,999,999,990");
    shot("friends-schedule-crowded");

    scriptSchedule("bet/onafriendlist", bets);
    open("betOnAFriendBtn");
    type("Row0.WagerAmountTxt", "2500");
    wheel({683, 400}, -4);
    // Row0 must really have scrolled away, or finding the amount after scrolling back would prove
    // nothing.
    ASSERT_FALSE(shown("Row0"));
    wheel({683, 400}, 4);
    EXPECT_EQ(text("Row0.WagerAmountTxt"), "2,500");
    EXPECT_TRUE(tappable("Row0.Bet1Button"));
}

TEST_F(Screens, AVisitorIsAskedToSignInAndAnEmailUserHasNobodyToChoose)
{
    logOut();
    open("PlayerScheduleBtn");
    EXPECT_EQ(currentScreen(), "InitScreen");
    signUp();
    open("betAFriendBtn");
    tap("PersonalButton");
    // The first list may be left empty, but the second needs an opponent, and this user has no
    // friends to offer.
    invite({});
    EXPECT_FALSE(tappable(INVITE));
    EXPECT_TRUE(peer().requests("users/friends").isEmpty());
}

} // namespace
} // namespace betafriend
