/*
 * Plays one room from its creation to the turn of its week through the user interface, and checks
 * the player's balance against the local server's ledger. The fixture's methods are sequences of
 * taps, and the single test strings them together while owner and player take turns at one device.
 * State carries over from step to step: a limit, a shaded line or a stake set early is asserted
 * much later, so a changed number has to be followed to the end. The helpers rely on the screen
 * they start from, so the bet menu or the main menu has to be reached before the next one runs.
 */
#include "Panels/rules/Reports.h"
#include "Utils/Amounts.h"
#include "pitboss/RoomDriver.h"
#include "server/core/Ledger.h"

namespace pitboss {
namespace {

/// The life of a room, by taps against the local server.
class Journey : public RoomDriver {
protected:
    // Needs the owner at the main menu with his 100 tokens unspent. It ends in the office, with an
    // invitation that waits for the player's answer.
    void createAndInvite()
    {
        tap("PitbossBtn");
        shot("pitboss-main");
        tap("CreateRoomBtn");
        typeKeys("The Den");
        shot("pitboss-create");
        tap("StartBtn");
        EXPECT_FALSE(tappable("CreateRoomBtn"));
        tap("AdminBtn");
        EXPECT_EQ(shownText("AdminHome.TitleText"), "The Den");
        EXPECT_EQ(headerBalance(), "100 Tokens");
        EXPECT_FALSE(tappable("btnHandle") || tappable("btnBetTicker"));
        shot("pitboss-home");

        tap("btnInvitePlayers");
        shot("pitboss-invite-delete");
        tap("btnInvite");
        tapText(playerName);
        shot("pitboss-invite");
        tap("SubmitBtn");
        EXPECT_FALSE(tappable("ContinueBTN"));
        // ContinueBTN cannot be tapped until the invited player has been given a package.
        choose("Row0.selectType", "Bronze");
        shot("pitboss-invited");
        tap("ContinueBTN");
        EXPECT_TRUE(shown("AdminHome"));
    }

    /// The first game of the list that is shown.
    QString firstGame(const QString& list) const
    {
        QList<Clip*> rows = clip(list + ".Rows").clips();
        // A row counts as a game only if it holds a PSHome clip.
        rows.removeIf([](const Clip* row) { return !row->find("PSHome"); });
        // The topmost row is found by its position, not by its place among the children. At least
        // one game must be shown, since the result is dereferenced at once.
        return list + '.' + (*std::ranges::min_element(rows, {}, &Clip::y))->objectName() + '.';
    }

    // Works from the office and leaves the owner on the line screen. The spread and price typed
    // here are what stakeShadedLine later expects the player to see.
    void shadeALine()
    {
        tap("btnLineEntry");
        choose("SelectSport", "Football");
        const QString game = firstGame("DataContainer");
        type(game + "HomeSpread", "21.5 s");
        type(game + "HomePrice", "+150 h");
        type(game + "AwayMoney", "*");
        // Nothing was typed here: the home spread is mirrored with its sign turned and its letter
        // kept.
        EXPECT_EQ(text(game + "AwaySpread"), "-21.5 s");
        tap("ContinueBtn");
        // After the save the letters s and h come back as the labels "soft" and "hard", and the
        // mirrored away spread carries its own.
        EXPECT_EQ(clip(game + "ShadeAwaySpread").label() + clip(game + "ShadeHomePrice").label(), "softhard");
        // Saving empties the spread's field but leaves the "*" in place, so the two texts joined
        // are a single "*".
        EXPECT_EQ(text(game + "HomeSpread") + text(game + "AwayMoney"), "*");
        shot("pitboss-lines");
        tap("InstructionsBtn");
        shot("pitboss-lines-help");
    }

    // Starts at the bet menu and stops after the last confirming tap without looking at the
    // outcome. The caller deals with either the refusal or the confirmation screen.
    void stakeShadedLine(const QString& stake)
    {
        for (const char* button :
             {"StraightWagerBtn", "SportsFBallBtn", "SubmitBtn", "League101", "SubmitBtn2"})
            tap(button);
        // The player sees the owner's numbers, without the letters that were typed after them.
        EXPECT_EQ(text(firstGame("BetData") + "PSHome"), "+21.5 +150");
        enterAmount(firstGame("BetData") + "PSHomeBet", stake);
        tap("ContinueBtn1");
        tap("ConfirmBets.ContinueBtn2");
    }

    // The stake of 50 counts in the balance that the test expects afterwards.
    void betOnAHorse()
    {
        for (const char* button :
             {"HorsesBtn", "Horses1Btn", "DataContainer.Row0", "Race12", "RaceBlock.Row0.ChBoxWin"})
            tap(button);
        enterAmount("Stake.BetValue", "50");
        tap("AddButton");
        tap("PlaceBTN");
        backToBetMenu();
    }

    // Goes back one screen at a time, so it serves callers at different depths. It ends only if
    // the bet menu lies somewhere on the way back.
    void backToBetMenu()
    {
        while (!shown("BetSelection"))
            back();
    }

    void playBaccarat()
    {
        for (const char* button : {"BetSelection.CasinoBtn", "Game6Btn", "betPlace2", "dealBtn"})
            tap(button);
        // Leaving before the second request has gone out would cut the round short and make the
        // balance read afterwards depend on timing.
        advanceUntil([this] { return peer().requests("wager/bchange").size() == 2; });
        backToBetMenu();
    }

    /// The app and the server must agree on it.
    double roomChips()
    {
        // The room's chips lie in a purse of their own, keyed by the player and by the owner whose
        // room it is. The value is filled in on the server's side and compared after the run.
        server::Money held;
        server().run([&](server::Context& context) {
            held = balance(context, {playerId.toLongLong(), server::Purse::Room, ownerId.toLongLong()});
        });
        EXPECT_EQ(main().getChips(Purse::Room), held.chips());
        EXPECT_EQ(headerBalance(), formatChips(held.chips()));
        return main().getChips(Purse::Room);
    }

    // Returns to the screen it started from, so visits can follow one another. The look runs while
    // the visited screen is still open.
    void visit(const QString& button, const QString& picture, const std::function<void()>& look = {})
    {
        tap(button);
        shot("pitboss-" + picture);
        if (look)
            look();
        back();
    }

    // Details are a box over the current screen and are closed by their own button; going back
    // would leave the screen beneath. On failure the visible texts are printed.
    void openDetails(const QString& button, const QString& picture, const QString& expected)
    {
        tap(button);
        shot("pitboss-" + picture);
        EXPECT_TRUE(sees(expected)) << texts().join('|').toStdString();
        tap("CloseBtn");
    }
};

TEST_F(Journey, FromAnEmptyRoomToTheEndOfItsWeek)
{
    createAndInvite();
    become(PLAYER);
    answerNotification("ButtonAccept");
    become(OWNER);
    answerNotification("ButtonOK");
    // The accepted package has cost the owner 10 of his 100 tokens, which the inventory later
    // lists as -10.
    EXPECT_EQ(headerBalance(), "90 Tokens");
    type("Row0.txtGameLimit", "300");
    shot("pitboss-maintenance");
    // Switches teasers off for this player, which is why TeaserBtn cannot be tapped once he is in
    // the room. ContinueBTN then saves this together with the limit of 300.
    visit("Row0.buttonEdit", "permissions", [this] { tap("Row0.chkTeasers"); });
    tap("ContinueBTN");
    back();
    shadeALine();

    become(PLAYER);
    // Taken before the room is entered, to show later that play in the room leaves the player's
    // own chips alone.
    const double ownChips = serverChips();
    enterRoom();
    EXPECT_EQ(roomChips(), 2500);
    EXPECT_FALSE(tappable("TeaserBtn") || shown("FuturesBtn") || shown("ReversesBtn"));
    shot("pitboss-room");
    EXPECT_EQ(shownText("BetSelection.TitleText"), "THE DEN");
    // One above the limit of 300, so the stake is refused and the chips stay at 2500.
    stakeShadedLine("301");
    EXPECT_TRUE(dismissMessage().startsWith("Bet is too large"));
    backToBetMenu();
    // The limit holds for each wager, not for their sum: 300 and 200 on the same line are both
    // taken.
    for (const char* stake : {"300", "200"}) {
        stakeShadedLine(stake);
        tap("BetConfirmation.ContinueBtn");
    }
    betOnAHorse();
    // 2500 less the stakes of 300, 200 and 50.
    EXPECT_EQ(roomChips(), 1950);
    playBaccarat();
    const double afterPlay = roomChips();
    tap("MyAccountButton");
    EXPECT_EQ(text("GameLimit") + '/' + text("WeekLimit"), "300/2,500");
    // The room's own titles are in capitals, the owner's office title as he wrote it.
    EXPECT_EQ(shownText("MyAccount.TitleText"), "MY ACCOUNT - THE DEN");
    shot("pitboss-account");
    visit("OpenWagersButton", "own-wagers", [this] { EXPECT_TRUE(sees("$300") && sees("$200")); });
    EXPECT_EQ(serverChips(), ownChips);

    become(OWNER);
    openOffice();
    visit("btnPlayerList", "players", [this] { EXPECT_EQ(text("Row0.txtGameLimit"), "300"); });
    visit("btnTokenInventory", "inventory", [this] { EXPECT_EQ(text("txtBalance"), "-10"); });
    visit("btnOpenWagers", "open-wagers");
    visit("btnAgentPosition", "position", [this] {
        // Both stakes on the home spread, 300 and 200, add up to one position.
        EXPECT_EQ(text("SpreadGHome"), "500");
        openDetails("SpreadGHome", "position-details", playerName);
    });
    tap("btnDeleteWagers");
    tapText("$200");
    shot("pitboss-delete-wager");
    tap("YesBtn");
    EXPECT_TRUE(sees("$300") && !sees("$200"));

    become(PLAYER);
    answerNotification("ButtonYes");
    EXPECT_TRUE(shown("PlayerOpenWagers") && !sees("$200"));
    // The stake of the deleted wager is given back in full.
    EXPECT_EQ(roomChips(), afterPlay + 200);

    // Everything has been graded.
    tap("HeaderBtn");
    jump(5h);
    enterRoom();
    // What the player has won or lost since his 2500, without the fraction, as the reports show
    // it. His play falls on one day and he is the only player, so the same text is expected as
    // day, row and grand total.
    const QString result = panels::figureText(std::trunc(roomChips() - 2500));
    tap("MyAccountButton");
    visit("AccountHistoryButton", "history", [this] {
        tap("Row0");
        shot("pitboss-history-details");
        // The details keep the case of their phrases.
        const QStringList labels = shownTexts(
            {"DetailsLabel", "TypeLabel", "StatusLabel", "RiskLabel", "GradedLabel"}, "DetailsBox.");
        EXPECT_EQ(labels.join('|'),
                  "Wager details for ticket number:|Wager type:|Wager Status:|Risk / To Win Amount:|Graded:");
        tap("CloseBtn");
    });
    visit("DailyFiguresButton", "own-figures", [&] {
        EXPECT_EQ(text("TextWed"), result);
        openDetails("TextWed", "own-day", "Casino Game");
    });

    become(OWNER);
    openOffice();
    visit("btnActionByPlayer", "action", [&] {
        EXPECT_EQ(text("Row0.TextTotal"), result);
        EXPECT_NE(text("Row0.TextHorses"), "$0");
    });
    visit("btnDaily", "figures", [&] {
        EXPECT_EQ(text("Row0.TextWed") + text("Totals.TextTotal"), result + result);
        // The remaining stake of 300 at +150 wins 450.
        openDetails("Row0.TextWed", "day", "300/450");
    });

    become(PLAYER);
    // Asked only to learn how long the week still lasts. The jump then stops 11 minutes before its
    // end.
    const Json entered = ask("POST", "pitboss/enter", {{"room_id", ownerId}});
    jump(std::chrono::seconds(entered["player"]["secondsLeft"].integer()) - 11min);
    enterRoom();
    // Just under 10 minutes are left, and the first warning appears. Six minutes later, with about
    // 4 left, there is no further message; one minute after that, with about 3 left, the player is
    // put out of the room.
    advance(62s);
    EXPECT_EQ(dismissMessage(), "Site is going for maintenance shortly");
    advance(6min);
    EXPECT_FALSE(shown("MessageBox"));
    // Clears the recorded requests, so that the check below proves the list of rooms is shown
    // without being fetched again.
    peer().forget();
    advance(1min);
    EXPECT_TRUE(dismissMessage().startsWith("Site under maintenance"));
    EXPECT_EQ(text("Row0.txtRoomName"), "The Den");
    EXPECT_TRUE(peer().requests("pitboss/list").isEmpty());
    EXPECT_EQ(headerBalance(), formatChips(ownChips));
    shot("pitboss-rooms");

    // Passes the end of the week; the player then starts again with the full 2500.
    jump(5min);
    tap("Row0.EnterButton");
    EXPECT_EQ(roomChips(), 2500);
}

} // namespace
} // namespace pitboss
