/*
 * Plays bets between friends through the app's screens, from creation to payment, changing
 * profiles within a test so that each party does his own part. Balances are checked along the way,
 * in the header for what the app shows and through serverChips() for what the server has booked.
 * Links such as opponent-request/1 count on the bet being the first one created in that test.
 */
#include "Utils/Amounts.h"
#include "betafriend/Challenger.h"
#include "support/server/SportsFixtures.h"

namespace betafriend {
namespace {

using Journey = Challenger;

TEST_F(Journey, APersonalBetIsAcceptedBackedAndDecided)
{
    tap("BetAFriendBtn");
    shot("friends-menu");
    tap("betAFriendBtn");
    shot("friends-type");
    openForm();
    shot("friends-form-empty");
    fillForm("1500");
    EXPECT_EQ(text("WagerAmountTxt"), "1,500");
    shot("friends-form");
    tap("StartBetBtn");
    // At -110 it takes 1,650 to win 1,500.
    EXPECT_EQ(text("YourRiskTxt"), "$1,650");
    // At +100 the risk would equal the win, and such even terms cost one chip more.
    EXPECT_EQ(text("OppRiskTxt"), "$1,501");
    shot("friends-confirmation");
    tap("ConfirmBtn");
    EXPECT_EQ(text("txtMessageText"), "Bet 'Race to the lake' Created!");
    // The stake is taken on creation: 10,000 less 1,650.
    EXPECT_EQ(headerBalance(), "$8,350");
    shot("friends-created");
    tap("ConfirmBetCreate.ContinueBtn");
    EXPECT_EQ(currentScreen(), "main menu");

    become(Billie);
    followNotification();
    EXPECT_EQ(text("BetConfirmTitle"),
              "Alex Marlowe has placed a bet against you with Casey Lindqvist as referee");
    shot("friends-invitation");
    tap("AcceptAcceptBtn");
    EXPECT_EQ(text("BetConfirmTxt"), "Bet \"Race to the lake\" Accepted!");
    EXPECT_EQ(shownText("BetNextTxt"), "Press \"OK\" to return to main screen");
    // The header still has the old balance, while the server has already taken the 1,501. Billie
    // sees it at his next sign-in, further down.
    EXPECT_EQ(headerBalance(), "$10,000");
    EXPECT_EQ(serverChips(), 8499);
    shot("friends-accepted");
    tap("OKBtn");

    become(Casey);
    followNotification();
    EXPECT_EQ(text("BetConfirmTitle"), "Alex Marlowe has chosen you as referee a bet between:");
    tap("AcceptAcceptBtn");

    become(Devon);
    // Devon is neither opponent nor referee, so the link must not let him in; he can only bet on
    // the side.
    follow("opponent-request/1");
    EXPECT_EQ(dismissMessage(), "You have not been invited to this bet");
    tap("betOnAFriendBtn");
    EXPECT_FALSE(tappable("Row0.Bet0Button"));
    // The letter is dropped, which leaves the 1,000 that the question below repeats. An amount in
    // one row must not enable the button of another.
    type("Row0.WagerAmountTxt", "1x000");
    EXPECT_FALSE(tappable("Row1.Bet0Button"));
    shot("friends-side-bets");
    tap("Row0.Bet0Button");
    EXPECT_EQ(
        text("ConfirmWinnerTxt"),
        "Are you sure you want to bet on team Alex Marlowe as winner?\nRisking 1,100 to win 1,000 Chips");
    shot("friends-side-bet-question");
    tap("CWYesBtn");
    EXPECT_EQ(text("txtMessageText"), "Bet On Bet 'Race to the lake' Created!");
    // His side bet also runs at -110, so 1,100 goes for a win of 1,000.
    EXPECT_EQ(headerBalance(), "$8,900");

    become(Casey);
    followNotification();
    shot("friends-referee");
    tap("Winner0Button");
    tap("CWYesBtn");
    EXPECT_FALSE(shown("Winner0Button"));
    EXPECT_EQ(clip("Team0Icon").frame(), 1);
    EXPECT_EQ(headerBalance(), "$10,000");

    // Winners get stake and win back: Alex has 8,350 + 1,650 + 1,500 and Devon 8,900 + 1,100 +
    // 1,000. Billie comes last because the schedule opened next is to be his.
    for (const auto& [profile, chips] :
         {std::pair(Alex, "$11,500"), {Devon, "$11,000"}, {Billie, "$8,499"}}) {
        become(profile);
        EXPECT_EQ(headerBalance(), chips);
    }
    open("PlayerScheduleBtn");
    // Team 1 lost, and its icon stands on frame 2, where the winner's stood on frame 1.
    EXPECT_EQ(clip("Team1Icon").frame(), 2);
    EXPECT_EQ(text("RefName"), "Ref: Casey Lindqvist");
}

TEST_F(Journey, ADeclinedBetIsRefunded)
{
    createPersonalBet("100");
    become(Billie);
    follow("opponent-request/1");
    tap("AcceptDeclineBtn");
    shot("friends-decline");
    EXPECT_EQ(shownText("MessageTxt"), "Are you sure you want to cancel? This will take you back to the main "
                                       "screen and you will lose all data.");
    // With the reply held, the test shows that the app goes home without waiting for the server.
    peer().script("bet/decline", Script::hold());
    tap("YesBtn");
    EXPECT_EQ(currentScreen(), "main menu");
    releaseReplies();
    become(Alex);
    // The stake of 110 for a bet of 100 at -110 has come back in full.
    EXPECT_EQ(headerBalance(), "$10,000");
}

TEST_F(Journey, AGameLineBetIsGradedByTheScore)
{
    openLines();
    shot("friends-picker");
    // The home bet is replaced after going back; the requests below must carry only the later
    // choice, AWAY with 200.
    enterAmount("PSHomeBet", "50");
    tap("ContinueBtn1");
    back();
    enterAmount("PSAwayBet", "200");
    tap("ContinueBtn1");
    const QString line = text("YourBetTxt");
    EXPECT_TRUE(text("DescriptionTxt").endsWith(" vs " + line));
    EXPECT_FALSE(shown("Privacy"));
    // The odds come from the fixtures, so risk and win are read from the screen instead of being
    // written down here.
    const double risk = typedAmount(text("YourRiskTxt")), toWin = typedAmount(text("YourRewardTxt"));
    shot("friends-confirmation-sports");

    // Holding the second of the two requests keeps the loading screen up long enough to be seen.
    peer().script("bet/create", Script::hold());
    tap("ConfirmBtn");
    EXPECT_TRUE(loading());
    releaseReplies();
    const Heard wager = peer().last("wager/create_straight_wager");
    EXPECT_EQ(wager.field("tmode"), "2");
    EXPECT_EQ(wager.field("side"), "AWAY");
    EXPECT_EQ(peer().last("bet/create").field("amount"), "200");
    EXPECT_EQ(headerBalance(), formatChips(10000 - risk));

    become(Billie);
    followNotification();
    EXPECT_EQ(text("YourBetTxt"), line);
    tap("AcceptAcceptBtn");
    jump(15min);
    become(Alex);
    const server::Game game = server::findGame(wager.field("event_id").toLongLong()).value();
    const server::Result result = server::pickOn(game, server::Market::Spread, server::Side::Away).result();
    // The result serves as index into win, loss and push, in that order. A loss leaves 10,000 less
    // the risk, a push the full 10,000.
    EXPECT_EQ(serverChips(), 10000 + (std::array{toWin, -risk, 0.0}.at(size_t(result))));
    open("PlayerScheduleBtn");
    shot("friends-schedule-sports");
}

TEST_F(Journey, BackRetracesEveryPath)
{
    // Takes the screens in the order in which Back reaches them, nearest first.
    const auto backThrough = [this](const QStringList& screens) {
        for (const QString& name : screens) {
            back();
            EXPECT_EQ(currentScreen(), name);
        }
    };
    createPersonalBet("100");
    backThrough(
        {"PlaceBet", "ChooseRef", "ChooseFriend", "ChooseMy", "TypeScreen", "InitScreen", "main menu"});
    for (const char* list : {"PlayerScheduleBtn", "RefScheduleBtn", "betOnAFriendBtn"}) {
        open(list);
        backThrough({"InitScreen", "main menu"});
    }
    // A link skips the screens on the way, yet Back must still lead somewhere: to the first
    // friends screen from here, straight to the main menu from a request.
    follow("ref");
    backThrough({"InitScreen"});
    follow("team-request/1");
    EXPECT_EQ(currentScreen(), "BetAFAccept");
    backThrough({"main menu"});

    openLines();
    enterAmount("MLHomeBet", "100");
    tap("ContinueBtn1");
    back();
    EXPECT_EQ(text("MLHomeBet").remove('$'), "100");
    // These pages of the picker are looked for by shown(), since backThrough() compares only
    // currentScreen().
    for (const char* page : {"LeagueListScreen", "SportsSelection"}) {
        back();
        EXPECT_TRUE(shown(page));
    }
    backThrough({"ChooseFriend"});
    // Going forward again must start at the first page of the picker, not at the league or lines
    // seen before.
    tap("InviteFriendsBtnMC");
    EXPECT_TRUE(shown("SportsSelection"));
    backThrough({"ChooseFriend", "ChooseMy", "TypeScreen", "InitScreen", "main menu"});
    EXPECT_EQ(main().getUser().tMode, MODE_SPORTS);
}

} // namespace
} // namespace betafriend
