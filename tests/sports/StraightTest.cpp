/*
 * Follows straight wagers from the list of lines to the server, and checks that the header, the
 * server and the confirmation agree on the chips. The list keeps stakes and bought points by game
 * while it reloads and drops games that begin; the confirmation then sends its wagers one after
 * another, charging each as it is accepted. Many tests therefore either move the clock to set off
 * a reload or hold and fail replies to interrupt an upload. Risks are read from the screen before
 * confirming, since the prices come from the server.
 */
#include "Bets/StraightWager.h"
#include "Utils/Amounts.h"
#include "Utils/Log.h"
#include "Utils/RowList.h"
#include "Utils/SimpleSlider.h"
#include "shell/sections/Navigation.h"
#include "sports/Bettor.h"
#include "support/server/SportsFixtures.h"

namespace sports {
namespace {

// What the request itself says is risked, which lets a test compare the purse with the wagers that
// were really sent.
double risked(const Heard& wager)
{
    return wager.field("risk").toDouble();
}

// Stops on the confirmation page with three bets and nothing sent yet, so a caller can still
// script the replies.
void stakeThreeGames(Bettor& ann)
{
    ann.openNfl();
    for (int game = 0; game < 3; ++game)
        ann.enterAmount(ann.game(game) + "PSHomeBet", "100");
    ann.proceed();
}

/// Sends the three wagers with their replies held, and gives what they risk together.
double holdThreeWagers(Bettor& ann)
{
    stakeThreeGames(ann);
    const double all = typedAmount(ann.text("Risking"));
    // Must be set before Continue. The wagers go out one at a time, so with replies held the first
    // is waiting and the other two have not left.
    ann.peer().script(STRAIGHT, Script::hold());
    ann.proceed();
    return all;
}

TEST(Straight, FromTheMenuToAcceptedWagers)
{
    Bettor ann;
    ann.openNfl();
    const Heard asked = ann.peer().last(GAMES);
    EXPECT_EQ(asked.field("sport") + '|' + asked.field("league") + '|' + asked.field("props"), "1|101|0");
    // With no stake entered, Continue stays on the list.
    ann.proceed();
    EXPECT_TRUE(ann.shown("PlaceBets"));

    const QString game = ann.game(1);
    // A stake of 0 counts as none: the field's prompt is back, and no third wager is sent below.
    ann.enterAmount(game + "MLHomeBet", "0");
    EXPECT_TRUE(ann.shown(game + "AmountMLHome"));
    ann.enterAmount(game + "OUAwayBet", "1250");
    EXPECT_EQ(ann.text(game + "OUAwayBet"), "$1,250");
    ann.enterAmount(game + "PSHomeBet", "100");
    // Points bought on the over must not move the under.
    const QString under = ann.text(game + "OUAway");
    ann.choose(game + "OUHomeSelect", 3);
    ann.choose(game + "PSHomeSelect", 1);
    const QString spread = ann.text(game + "PSHome");
    ann.shot("straight-lines");
    ann.tap(game + "OUHomeSelect");
    ann.shot("straight-points");
    // Opens the keypad on a field and closes it without a digit, which must not create a bet.
    ann.tap(game + "PSAwayBet");
    ann.shot("straight-keypad");
    ann.tap("btnDone");

    ann.proceed();
    // Going back and forth must neither lose the bets nor add them twice; two wagers are expected
    // below.
    ann.back();
    ann.proceed();
    ann.shot("straight-confirm");
    const double risk = typedAmount(ann.text("Risking"));
    ann.confirmAndExpect(10'000 - risk);
    ann.shot("straight-accepted");

    const QList<Heard> sent = ann.peer().requests(STRAIGHT);
    ASSERT_EQ(sent.size(), 2);
    // The spread goes out first although it was typed last, so the order follows the columns and
    // not the typing. Number and price are put back into text and compared with the screen, which
    // proves that the bought point reached the server at the price shown.
    EXPECT_EQ(offerText(PSHome, {sent[0].field("spread").toDouble(), sent[0].field("psprice").toDouble()}),
              spread);
    EXPECT_EQ(offerText(OUAway, {sent[1].field("total").toDouble(), sent[1].field("under").toDouble()}),
              under);
    // The under is the AWAY side of the total. The amount is the plain number typed, without the
    // dollar sign or comma of the field.
    EXPECT_EQ(sent[1].field("side") + sent[1].field("line") + sent[1].field("amount"), "AWAYOU1250");
    EXPECT_EQ(sent[1].field("league") + sent[1].field("sport") + sent[1].field("tmode"), "NFLFootball0");
    EXPECT_TRUE(sent[1].field("room_id").isNull());

    ann.tap("BetConfirmation.ContinueBtn");
    EXPECT_TRUE(ann.shown("BetSelection"));
    ann.back();
    EXPECT_TRUE(ann.shown("mainOptions"));
}

TEST(Straight, IsWonLostAndPushed)
{
    using server::Result;
    Bettor ann;
    // Carried from round to round, so an error in one settlement also shows in the later ones.
    double chips = 10'000;
    for (const Result result : {Result::Won, Result::Lost, Result::Pushed}) {
        // Asks the server's fixtures for a game that is bound to end this way, which lets the test
        // know the outcome before it bets.
        const server::Instant now{std::chrono::seconds(currentTime().toSecsSinceEpoch())};
        const server::Pick pick = server::picksEnding(result, now + 2min).at(0);
        // Leaves one minute before the start, so the game is still open for betting.
        ann.jump(pick.startsAt() - now - 1min);
        ann.openNfl();
        ann.enterAmount("Game" + QString::number(pick.game.id) + ".PSHomeBet", "100");
        ann.proceed();
        const double risk = typedAmount(ann.text("Risking")), win = typedAmount(ann.text("ToWin"));
        ann.confirmAndExpect(chips - risk);
        ann.tap("BetConfirmation.CloseBtn");
        ann.back();

        // Goes past the end of the game. Coming back to the foreground then brings the settled
        // balance into the header.
        ann.jump(10min);
        ann.returnToForeground();
        // Net effect of the whole wager, since the risk was already taken when it was placed. With
        // 110 risked to win 100, a win adds 100, a loss takes 110 and a push gives the 110 back.
        chips += result == Result::Won ? win : result == Result::Lost ? -risk : 0;
        EXPECT_EQ(ann.headerBalance(), formatChips(chips));
    }
}

TEST(Straight, AnotherWagerAddsAndCancelDrops)
{
    Bettor ann;
    ann.openNfl();
    ann.enterAmount(ann.game(0) + "MLHomeBet", "10");
    ann.proceed();
    ann.tap("AddBetBtn1");
    // The first bet has moved to the waiting ones, so its field is empty again. It reappears as
    // Row0 below.
    EXPECT_EQ(ann.text(ann.game(0) + "MLHomeBet"), "");
    ann.choose("SelectPeriod", 1);
    ann.enterAmount(ann.game(1) + "MLAwayBet", "99999");
    ann.proceed();
    // Each bet keeps the period it was made in, whatever the select shows now.
    EXPECT_TRUE(ann.text("Row0.BetText").endsWith("for Game"));
    EXPECT_TRUE(ann.text("Row1.BetText").endsWith("for 1st Half"));
    ann.proceed();
    EXPECT_EQ(ann.dismissMessage(), "Not Enough Chips!");

    ann.tap("CancelBtn2");
    // The cancel dropped both bets, so there is nothing to confirm and Continue stays on the list.
    ann.proceed();
    EXPECT_TRUE(ann.shown("PlaceBets"));
    EXPECT_TRUE(ann.peer().requests(STRAIGHT).isEmpty());
}

TEST(Straight, AGameThatBeginsIsDropped)
{
    Bettor ann;
    ann.openNfl();
    // The names are taken now because game(0) means the first row of the moment, which changes as
    // games leave the list.
    const QString first = ann.game(0), second = ann.game(1), third = ann.game(2);
    ann.enterAmount(first + "PSHomeBet", "10");
    ann.enterAmount(second + "PSHomeBet", "20");
    ann.proceed();

    // Not even a failed reload stops the watch.
    ann.peer().script(GAMES, Script::dropBefore());
    // Just over a minute, enough for the next reload to fall due and fail.
    ann.jump(61s);
    ann.dismissMessage();
    // About five minutes have now passed and the first game has begun. Its bet goes, while the
    // second keeps its stake.
    ann.jump(4min);
    EXPECT_EQ(ann.dismissMessage(), BEGUN);
    EXPECT_EQ(ann.findAll("ConfirmBets.BetText").size(), 1);
    ann.back();
    EXPECT_EQ(ann.game(0), second);
    EXPECT_EQ(ann.text(second + "PSHomeBet"), "$20");

    ann.proceed();
    // The last remaining bet goes with the second game. The confirmation has nothing left to show,
    // so the list is in front again without a Back.
    ann.jump(5min);
    EXPECT_EQ(ann.dismissMessage(), BEGUN);
    EXPECT_EQ(ann.game(0), third);
    ann.back();
    EXPECT_TRUE(ann.shown("LeagueListScreen"));
    ann.peer().forget();
    // Once the list has been left, its reloads must stop too.
    ann.jump(5min);
    EXPECT_TRUE(ann.peer().requests(GAMES).isEmpty());
}

TEST(Straight, AFailedReloadWaitsForTheListToBeBuiltAgain)
{
    for (const Script& failure : {Script::refuse(), Script::dropBefore()}) {
        Bettor ann;
        ann.openNfl();
        // The third game, because the jumps below add up to more than five minutes and an earlier
        // one could begin meanwhile.
        const QString game = ann.game(2);
        ann.enterAmount(game + "PSHomeBet", "10");
        ann.proceed();
        ann.peer().script(GAMES, failure);
        ann.jump(61s);
        EXPECT_NE(ann.dismissMessage(), "");

        ann.peer().forget();
        // After one failure the confirmation must stay quiet: no further request and no second
        // message, however many minutes pass.
        for (int minute = 0; minute < 3; ++minute)
            ann.jump(61s);
        EXPECT_TRUE(ann.peer().requests(GAMES).isEmpty());
        EXPECT_FALSE(ann.shown("MessageBox"));
        EXPECT_TRUE(ann.shown("ConfirmBets"));

        // Returning to the list builds it again, and that restarts the reloads: one more minute
        // gives exactly one request.
        ann.tap("AddBetBtn1");
        ann.jump(61s);
        EXPECT_EQ(ann.peer().requests(GAMES).size(), 1);
        EXPECT_EQ(ann.text(game + "PSHomeBet"), "");
    }
}

TEST(Straight, PlaceBetLogsEachLineAndWager)
{
    Bettor ann;
    ann.openNfl();
    const QString game = ann.game(1);
    ann.enterAmount(game + "OUAwayBet", "1250");
    ann.enterAmount(game + "PSHomeBet", "100");
    // The log is the run's, so only what Place Bet writes counts, whatever was wagered before.
    Utils::debug("place bet");
    ann.proceed();

    QStringList logged = Utils::getDebugTrace().split('\n');
    // Cuts away all up to and including the last marker. The filter below then keeps the entries
    // for lines and for bets, as both names begin with "ZiruLine".
    logged.remove(0, logged.lastIndexOf("¬ place bet") + 1);
    logged.removeIf([](const QString& entry) { return !entry.startsWith("¬ [ZiruLine"); });
    // Takes the bare id out of the row's name: "Game123." becomes "123". The space at the end
    // keeps 12 from matching 123.
    const QString id = "eventID=" + game.sliced(4).chopped(1) + ' ';
    // Two bets, each logged as its line followed by the wager. The spread comes first although it
    // was typed second.
    ASSERT_EQ(logged.size(), 4);
    for (const QString& entry : logged)
        EXPECT_TRUE(entry.contains(id)) << entry.toStdString();
    EXPECT_TRUE(logged[0].startsWith("¬ [ZiruLine eventID"));
    EXPECT_TRUE(logged[1].contains("type=Straight line=PS side=HOME") && logged[1].contains("amount=100 "));
    EXPECT_TRUE(logged[3].contains("line=OU side=AWAY") && logged[3].contains("amount=1250 "));
}

TEST(Straight, LinesThatArriveDuringTheUploadLeaveTheBetsAlone)
{
    Bettor ann;
    const double all = holdThreeWagers(ann);
    auto* screen = ann.main().navigation().findChild<StraightWager*>();
    ASSERT_TRUE(screen);
    // Asks for another period's lines while the first wager still waits for its reply. If the new
    // lines replaced the bets being sent, some of the three wagers would be missing or charged
    // wrongly.
    screen->findChild<ZiruLinesHandler*>()->RetrieveLines({}, "1H");
    ann.settle();
    ann.releaseReplies();
    EXPECT_TRUE(ann.shown("BetConfirmation"));
    EXPECT_EQ(ann.peer().requests(STRAIGHT).size(), 3);
    EXPECT_EQ(ann.serverChips(), 10'000 - all);
    EXPECT_EQ(ann.headerBalance(), formatChips(10'000 - all));
}

TEST(Straight, TypingSurvivesTheLossOfARowAndStakesSurviveScrolling)
{
    Bettor ann;
    ann.openNfl();
    // A later game than the one that begins during the test, so its own row stays. The name
    // carries the game's id and remains valid when the rows move up.
    const QString field = ann.game(2) + "MLHomeBet";
    ann.tap(field);
    ann.tap("btn4");
    // The first game begins and its row goes while the keypad is open. Digits typed before and
    // after must end in the same field, as 42.
    ann.jump(5min);
    ann.tap("btn2");
    ann.tap("btnDone");
    SimpleSlider& slider = ann.root().child<RowList>("PlaceBets.BetData").slider();
    // Scrolls the row out of sight and back, so the stake has to come from what was stored and not
    // from the field that was on screen.
    slider.goTop(1000);
    slider.goTop(0);
    EXPECT_EQ(ann.text(field), "$42");
}

TEST(Straight, AReloadKeepsWhatWasAgreedAndDropsWhatHasGone)
{
    Bettor ann;
    ann.openNfl();
    ann.enterAmount(ann.game(0) + "MLAwayBet", "10");
    const QString game = ann.game(1);
    ann.choose(game + "PSAwaySelect", 2);
    ann.enterAmount(game + "PSAwayBet", "100");
    const QString shown = ann.text(game + "PSAway");
    ann.proceed();

    // Removes the first game that has full-game lines, which is the first row shown and carries
    // the 10 stake. Games without such lines are passed over as they are not listed. The reply
    // must hold at least one match, since erasing the end iterator is undefined.
    ann.changeNextLines([](QJsonArray& games) {
        const auto open = [](const QJsonValue& entry) { return entry["lines"].toObject().contains("G"); };
        games.erase(std::find_if(games.begin(), games.end(), open));
    });
    ann.jump(61s);
    EXPECT_EQ(ann.dismissMessage(), BEGUN);
    ann.back();
    EXPECT_EQ(ann.game(0), game);
    ann.proceed();
    // The agreed number and price, with the points bought, must survive a reload that brings the
    // lines without them.
    EXPECT_EQ(ann.text("Row0.BetText"), "Spread " + shown + " for Game");
    ann.confirmAndExpect(10'000 - typedAmount(ann.text("Risking")));
}

TEST(Straight, AFailureInTheMiddleChargesOnlyWhatWasAccepted)
{
    for (const bool refused : {true, false}) {
        Bettor ann;
        stakeThreeGames(ann);
        const double all = typedAmount(ann.text("Risking"));
        // The 1 lets the first wager through, so the second is the one that fails.
        ann.peer().script(STRAIGHT, refused ? Script::refuse() : Script::dropBefore(), 1);
        ann.proceed();
        EXPECT_NE(ann.dismissMessage(), "");
        const QList<Heard> sent = ann.peer().requests(STRAIGHT);
        ASSERT_EQ(sent.size(), 2);
        // Only the accepted first wager is charged, and the third is never sent. A refusal also
        // turns Continue off, while a lost connection leaves it on for another try.
        EXPECT_EQ(ann.headerBalance(), formatChips(10'000 - risked(sent[0])));
        EXPECT_EQ(ann.serverChips(), 10'000 - risked(sent[0]));
        EXPECT_EQ(ann.tappable("ContinueBtn1"), !refused);

        ann.back();
        ann.proceed();
        // The total is that of the three wagers placed once: the retry sends what was left and
        // must not charge the first again.
        ann.confirmAndExpect(10'000 - all);
    }
}

TEST(Straight, AnUploadOutlivesItsScreen)
{
    Bettor ann;
    const double all = holdThreeWagers(ann);
    // Leaves the confirmation while the first reply is still held. All three wagers must still be
    // sent and charged, and the loading sign must not stay behind.
    ann.main().enableMainScreen();
    ann.releaseReplies();
    EXPECT_EQ(ann.headerBalance(), formatChips(10'000 - all));
    EXPECT_EQ(ann.serverChips(), 10'000 - all);
    EXPECT_FALSE(ann.loading());
}

TEST(Straight, APurseThatShrinksStopsTheUpload)
{
    Bettor ann;
    holdThreeWagers(ann);
    // Changed while the first wager is under way. Its risk is still taken from this purse when the
    // reply comes, and what is left cannot cover the second. The half chip checks that the balance
    // shown is cut to whole chips.
    ann.main().getUser().chips = 150.5;
    ann.releaseReplies();
    ann.shot("straight-not-enough");
    EXPECT_EQ(ann.main().getChips(), 150 - risked(ann.peer().last(STRAIGHT)));
    ann.tap("CBOKBtn");
    EXPECT_TRUE(ann.shown("BetSelection"));
    EXPECT_EQ(ann.peer().requests(STRAIGHT).size(), 1);
}

TEST(Straight, ARoomLimitsTheRiskAndTheSchools)
{
    Bettor ann;
    ann.openNfl();
    // Now the purse is the room's 5,000 and each bet is capped at 1,500 risked, so 1,501 is
    // refused although there are chips enough.
    ann.main().getUser().casino = PitbossCasinoInfo{.id = "7", .gameLimit = 1500};
    ann.main().getUser().chipsPitboss = 5000;
    ann.enterAmount(ann.game(0) + "PSHomeBet", "1501");
    ann.proceed();
    ann.proceed();
    EXPECT_EQ(ann.dismissMessage(), "Bet is too large\nMax bet is1,500");

    ann.back();
    ann.enterAmount(ann.game(0) + "PSHomeBet", "100");
    ann.proceed();
    // A reply holding just the wager's id is enough for acceptance. The header must then show the
    // room's purse, less the risk.
    ann.peer().script(STRAIGHT, Script::reply({{"wager", QJsonObject{{"id", 1}}}}));
    ann.proceed();
    EXPECT_EQ(ann.peer().last(STRAIGHT).field("room_id"), "7");
    EXPECT_EQ(ann.headerBalance(), formatChips(5000 - risked(ann.peer().last(STRAIGHT))));

    ann.back();
    ann.tap("StraightWagerBtn");
    EXPECT_FALSE(ann.tappable("SportsHighSchoolBtn"));
}

TEST(Straight, SingleBetModeHandsOverTheNewestPick)
{
    Bettor ann;
    ann.openNfl();
    auto* screen = ann.main().navigation().findChild<StraightWager*>();
    ASSERT_TRUE(screen);
    screen->singleOnly = true;
    // The receiver sets the flag through the pointer to say that it takes the bets over. Continue
    // then stays on the list instead of opening the confirmation.
    on(screen, &StraightWager::complete, screen, [](bool* stopped) { *stopped = true; });

    ann.enterAmount(ann.game(0) + "MLHomeBet", "10");
    ann.proceed();
    ann.enterAmount(ann.game(1) + "OUAwayBet", "20");
    // In this mode a new stake replaces the old one, so the receiver gets exactly one bet.
    EXPECT_EQ(ann.text(ann.game(0) + "MLHomeBet"), "");
    ann.proceed();
    EXPECT_TRUE(ann.shown("PlaceBets"));
    const BetList bets = screen->getSelectedBets();
    ASSERT_EQ(bets.size(), 1);
    EXPECT_EQ(bets[0].getBetAmount(), 20);

    ann.main().getUser().tMode = MODE_BETAFRIEND;
    QString id;
    // Sending without the confirmation page reports the new id through the callback. In this mode
    // no chips are taken, neither in the app nor on the server.
    sendDataToDB(bets, screen, {.accepted = [&id](const QString& given) { id = given; }});
    ann.settle();
    EXPECT_NE(id, "");
    EXPECT_EQ(ann.main().getChips(), 10'000);
    EXPECT_EQ(ann.serverChips(), 10'000);
}

} // namespace
} // namespace sports
