/*
 * Plays the casino from the lobby down to single games and compares the purse on the screen with
 * what was reported to the server. Opening a game sends the ENTER request, and a change of the
 * purse is applied locally and then reported through CHANGE. CasinoTest signs up, notes the
 * starting chips and opens the lobby, so a test begins in front of the tiles. WiredCasinoTest does
 * the same with the unaltered list of games, and RoomCasinoTest reaches the lobby through a room.
 * Time moves by advance, which lets a coup finish or a late report go out.
 */
#include "casino/Casino.h"

#include "pitboss/RoomDriver.h"
#include "platform/Audio.h"
#include "platform/Numbers.h"
#include "shell/sections/Navigation.h"
#include "support/app/AppDriver.h"
#include "support/games/Monkey.h"

using testing::ElementsAre;

namespace {

constexpr auto ENTER = "wager/benter";
constexpr auto CHANGE = "wager/bchange";

class CasinoTest : public testing::Test, public AppDriver {
protected:
    /// The sample module stands on the tile of Hold em, and a file that does not exist on that of craps.
    static Options withSample()
    {
        // The list of games arrives by value, so replacing two entries changes this section's copy
        // alone. The tiles at 0 and 5 cannot be tapped with the ordinary list, which is why
        // WiredCasinoTest does without this change.
        return {.adjustSetup = [](auto& setup) {
            setup.sections.casino = [](QStringList gameUrls) {
                gameUrls[0] = "_games/Prototype";
                gameUrls[5] = "_games/Craps";
                return ZiruContainer::make<casino::Casino>(gameUrls);
            };
        }};
    }

    explicit CasinoTest(Options options = withSample())
        : AppDriver(std::move(options))
    {
        signUp();
        // The chips are read after signing up and before a game is opened, so gained() counts the
        // play alone; it is negative after a loss.
        m_start = main().getChips();
        tap("CasinoBtn");
    }

    // Usable while the casino section exists, since the pointer from casino() is dereferenced as
    // it is.
    CasinoSection& section() const { return *main().navigation().casino(); }
    double gained() const { return main().getChips() - m_start; }

    // Stakes 5 and deals, leaving the coup unfinished until the clock is moved. The lobby's first
    // level must be on screen.
    void startCoup()
    {
        tap("Game6Btn");
        tap("betPlace2");
        tap("dealBtn");
    }

    // Gives the reported changes in the order of sending, as the text that was sent, such as "-5".
    QStringList reported()
    {
        QStringList values;
        for (const Heard& request : peer().requests(CHANGE))
            values << request.field("value");
        return values;
    }

private:
    double m_start = 0;
};

// Passes default options, so the games are those the application itself lists.
class WiredCasinoTest : public CasinoTest {
protected:
    WiredCasinoTest()
        : CasinoTest(Options())
    {
    }
};

class RoomCasinoTest : public pitboss::RoomDriver {
protected:
    RoomCasinoTest()
    {
        // The room must be arranged and the player's role taken before the room is entered, and
        // the casino button is found inside it.
        arrangeRoom();
        become(PLAYER);
        enterRoom();
        tap("BetSelection.CasinoBtn");
    }
};

} // namespace

TEST_F(WiredCasinoTest, TheLobbyHasTwoLevelsAndEveryGameReturnsToItsOwn)
{
    EXPECT_EQ(shownText("Tiles.TitleText"), "CASINO");
    EXPECT_EQ(shownText("Game4Btn"), "PAI GOV POKER");
    EXPECT_FALSE(tappable("Game0Btn") || tappable("Game4Btn") || tappable("Game5Btn") || shown("Game7Btn"));
    shot("casino-lobby");

    // Games 7 and 8 lie on the second level. The slots button is tapped for 7 alone, because going
    // back from that game returns to the slots, where tile 8 is waiting.
    for (const int index : {1, 2, 3, 6, 7, 8}) {
        const QString tile = QString("Game%1Btn").arg(index);
        if (index == 7) {
            tap("GameSlotsBtn");
            shot("casino-slots");
        }
        tap(tile);
        // Entering sends the index itself, so tile 3 sends "3", whereas a reported change carries
        // the index plus one.
        EXPECT_EQ(peer().last(ENTER).field("game"), QString::number(index));
        EXPECT_FALSE(loading() || tappable(tile));
        // The module must show the current purse somewhere among its texts; the index is printed
        // if it does not.
        EXPECT_FALSE(texts("module").filter(numberText(main().getChips())).isEmpty()) << index;
        shot(QString("casino-game%1").arg(index));
        back();
        EXPECT_TRUE(tappable(tile));
    }
    back();
    EXPECT_TRUE(tappable("Game1Btn"));
    back();
    EXPECT_TRUE(tappable("CasinoBtn"));
}

TEST_F(RoomCasinoTest, ShowsTheLobbyAsItIsDrawn)
{
    // The room keeps the captions in mixed case, where the ordinary lobby turns them into
    // capitals.
    EXPECT_EQ(shownText("Tiles.TitleText"), "Casino");
    EXPECT_EQ(shownText("Game4Btn"), "Pai Gov Poker");
    shot("room-casino");
}

TEST_F(CasinoTest, AChangeIsAppliedAtOnceAndReportedWithTheIndexPlusOne)
{
    tap("Game0Btn");
    const QString header = headerBalance();
    peer().script(CHANGE, Script::hold());
    tap("add15ToBalanceBtn");
    // The reply is still held, so these 15 chips come from the module's change and not from the
    // server's answer.
    EXPECT_EQ(gained(), 15);
    EXPECT_NE(headerBalance(), header);
    EXPECT_EQ(text("logTf").count("INFO"), 2);
    EXPECT_FALSE(loading());

    releaseReplies();
    EXPECT_EQ(text("logTf").count("INFO"), 3);
    EXPECT_EQ(peer().last(CHANGE).field("game"), "1");
    EXPECT_EQ(serverChips(), main().getChips());

    // The module is loaded once a visit, and a reload of the user's details reaches it.
    back();
    // The log goes on from its three lines instead of starting again; the new entry and the reload
    // together bring it to five.
    tap("Game0Btn");
    returnToForeground();
    EXPECT_EQ(text("logTf").count("INFO"), 5);
}

TEST_F(CasinoTest, AFailedReportIsToldAndNeitherUndoneNorResent)
{
    tap("Game0Btn");
    for (const Script& failure : {Script::refuse("No"), Script::dropBefore(), Script::garble("<html")}) {
        peer().script(CHANGE, failure);
        tap("add15ToBalanceBtn");
        EXPECT_FALSE(dismissMessage().isEmpty());
    }
    // Half a minute gives a repeated report time to show up. Three changes of 15 stay in the
    // purse, 45 in all, with exactly three reports. The server's chips are not compared, since a
    // report may not have been taken.
    advance(30s);
    EXPECT_EQ(gained(), 45);
    EXPECT_THAT(reported(), ElementsAre("15", "15", "15"));
}

TEST_F(CasinoTest, AFailedOpeningLeavesTheLobbyUsable)
{
    for (const Script& failure : {Script::refuse("Closed"), Script::dropBefore()}) {
        peer().script(ENTER, failure);
        tap("Game1Btn");
        EXPECT_FALSE(dismissMessage().isEmpty());
    }
    // The second attempt shows that a failed load is tried and told again, not left hanging.
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap("Game5Btn");
        EXPECT_EQ(dismissMessage(), "The game could not be loaded.");
    }
    EXPECT_FALSE(section().hasGame());
    tap("Game1Btn");
    EXPECT_TRUE(tappable("betPlace1"));
}

TEST_F(CasinoTest, OnlyTheLatestEntryOpensAGameAndNoneAfterTheSectionHasGone)
{
    section().runGameByName("holdem");
    EXPECT_FALSE(loading());

    peer().script(ENTER, Script::hold());
    section().runGameByName("roulette");
    // Settling between the two calls lets the first entry get under way, so there is an older
    // reply for the later choice to win over.
    settle();
    section().runGameByName("baccarat");
    settle();
    releaseReplies();
    EXPECT_TRUE(shown("helpBtn") && !shown("spinBtn"));

    back();
    peer().script(ENTER, Script::hold());
    tap("Game2Btn");
    // The section is left while the reply is held; its arrival must not bring a game up over the
    // main screen.
    main().enableMainScreen();
    releaseReplies();
    EXPECT_TRUE(tappable("CasinoBtn"));
}

TEST_F(CasinoTest, LeavingAPlayAsksFirstAndForfeitsTheStake)
{
    startCoup();
    back();
    EXPECT_EQ(shownText("CancelBTN") + ' ' + shownText("ContinueBTN"), "CANCEL CONTINUE");
    shot("casino-warning");
    // The same sound does not repeat at once, and Back has just made it.
    advance(300ms);
    const qsizetype heard = sounds().count("Utils/BackSound");
    tap("CancelBTN");
    EXPECT_EQ(sounds().count("Utils/BackSound"), heard + 1);
    EXPECT_TRUE(section().hasGame());
    back();
    tap("ContinueBTN");
    EXPECT_TRUE(tappable("Game6Btn"));

    // The second round leaves through the header, which goes past the lobby to the main screen.
    startCoup();
    tap("HeaderBtn");
    tap("ContinueBTN");
    EXPECT_TRUE(tappable("CasinoBtn"));
    advance(10s);
    // Two forfeited stakes give two reports of -5, and ten more seconds bring no late settlement
    // of either coup.
    EXPECT_THAT(reported(), ElementsAre("-5", "-5"));
    EXPECT_EQ(serverChips(), main().getChips());
}

TEST_F(CasinoTest, TheWarningGoesWithItsGame)
{
    startCoup();
    back();
    // The coup ends within these six seconds and takes the warning along, so the next Back leaves
    // at once without a question.
    advance(6s);
    back();
    EXPECT_TRUE(tappable("Game6Btn"));
}

TEST_F(CasinoTest, AGuestIsAskedToSignIn)
{
    startCoup();
    logOut();
    advance(10s);
    EXPECT_THAT(reported(), ElementsAre("-5"));

    // Opening the coup has already sent an ENTER request, which has to be forgotten before the
    // check that a guest sends none.
    peer().forget();
    tap("CasinoBtn");
    tap("Game1Btn");
    EXPECT_TRUE(shown("Login"));
    EXPECT_TRUE(peer().requests(ENTER).isEmpty());
}

class RandomTaps : public CasinoTest, public testing::WithParamInterface<const char*> {};

TEST_P(RandomTaps, LeaveThePurseInAgreementWithTheReportsAndTheServer)
{
    // Timers left from starting up must run out before the count, or the comparison at the end
    // would be made with too high a number.
    advance(10s);
    const int idleTimers = clock().pendingCount();
    section().runGameByName(GetParam());
    settle();
    shot(QString("casino-") + GetParam());
    Monkey monkey(*this, "module", 3);
    for (int tap = 0; tap < 200; ++tap) {
        monkey.act();
        double sum = 0;
        // Checked after each act, so a failure points at the very move that let the purse and the
        // reports drift apart.
        for (const QString& value : reported())
            sum += toNumber(value);
        ASSERT_NEAR(gained(), sum, 1e-6);
        ASSERT_GE(main().getChips(), 0);
        ASSERT_FALSE(shown("MessageBox"));
    }
    // Guards against an empty run: taps that staked nothing would satisfy the checks in the loop.
    EXPECT_GT(reported().size(), 2);
    EXPECT_EQ(serverChips(), main().getChips());

    main().enableMainScreen(true);
    settle();
    // Leaving must take the game's timers and sounds with it.
    EXPECT_EQ(clock().pendingCount(), idleTimers);
    EXPECT_THAT(Platform::current().audio().playing(), ElementsAre());
}

// The parameter serves as the test's name, so it has to be unique within its suite and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tables, RandomTaps, testing::Values("roulette", "baccarat", "blackjack"),
                         [](const auto& test) { return test.param; });
INSTANTIATE_TEST_SUITE_P(Machines, RandomTaps, testing::Values("classic", "frescatos", "videopoker"),
                         [](const auto& test) { return test.param; });
