/*
 * Plays the horses section in a simulated app against a simulated server: menus, race cards,
 * tickets, results and links. The fixture sets the clock, signs up a user with 10,000 chips and
 * opens the section, while the link test drives a guest instead. Runners are ticked on the race
 * card and added to a ticket, and placing it sends one wager request for each bet, in turn. Moving
 * the clock starts races, and scripted replies refuse, lose or hold a request to test what stays
 * on the ticket and what is charged.
 */
#include "Punter.h"
#include "Utils/Amounts.h"
#include "server/horses/Tote.h"
#include "shell/Phrases.h"

#include <numeric>

namespace horses {
namespace {

constexpr const char* WAGER = "horses/create_wager";

class HorsesTest : public testing::Test, protected Punter {
protected:
    HorsesTest()
    {
        // A race starts on the hour; this leaves nine minutes to the next.
        jump(1min);
        signUp();
        openSection();
    }

    /// The race that the first track of the United States opens with.
    server::Race nextRace()
    {
        // The track is read from the last schedule request, so a track must have been opened
        // before. The same meeting opened at the same clock time gives the race on the card, with
        // its finish known in advance.
        const QString code = peer().last("horses/schedule").field("track");
        const server::Track& track = *std::ranges::find(server::allTracks(), code, &server::Track::code);
        return server::openMeeting(track, server::toInstant(currentTime())).front();
    }
    void addThreeWinBets()
    {
        openTrack();
        tick("ChBoxWin", {1, 2, 3});
        add("100");
    }
    QString betText(int row, const QString& field) const
    {
        return text(QString("BetDataContainer.Row%1.%2").arg(row).arg(field));
    }
    /// Each field as the eye reads it: upper-cased where its phrase is, and as written elsewhere.
    void expectDrawn(std::initializer_list<std::pair<const char*, QString>> fields) const
    {
        for (const auto& [path, drawn] : fields)
            EXPECT_EQ(shownText(path), drawn) << path;
    }
};

TEST_F(HorsesTest, ATicketIsPlacedGradedAndPaid)
{
    shot("horses-menu");
    expectDrawn(
        {{"Horses1Btn", "HORSES"}, {"Horses2Label", "UK&HK"}, {"Results3Btn", "HORSE RACING RESULTS"}});
    tap("Horses1Btn");
    EXPECT_TRUE(sounds().last().contains("HorseRacingSound"));
    shot("horses-tracks");
    expectDrawn({{"txtTrackList", "Tracks List"}});
    tap("Row0");
    shot("horses-race");
    expectDrawn({{"txtLabelRunner", "Runner / Jockey"},
                 {"txtLabelTime", "Post Time:"},
                 {"AddButton", "ADD TO TICKET"},
                 {"txtTotalBetsText", "Total Bet(s):"},
                 {"RemoveBTN", "Remove All"},
                 {"PlaceBTN", "Place Bet"}});
    const std::vector<int> order = nextRace().finish();

    // The finish is known, so all three bets are built to win: the winner itself, an Exacta box
    // around the first two, and a Trifecta keyed on the winner with second and third among the
    // other ticks.
    tick("ChBoxWin", {order[0]});
    add("50");
    tap("TabExacta");
    tap("ChBox");
    tick("Ch1", {order[0], order[1], order[5]});
    add("20");
    tap("TabTrifecta");
    tap("ChBoxKey");
    tick("Ch1", {order[0]});
    tick("Ch2", {order[2], order[4]});
    tick("Ch3", {order[1]});
    shot("horses-trifecta");
    // The stake field still holds 20. The box and the key have 3 * 2 = 6 combinations each and
    // cost 120 apiece, so the ticket comes to 50 + 120 + 120 = 290.
    add();
    expectDrawn({{"BetDataContainer.Row2.BetType", "BET TICKET - Trifecta BOX WITH KEY"},
                 {"Row2.DetailsButton", "VIEW DETAILS"}});
    // A row grows with its title, place and selection, however they wrap, and the next one starts just below
    // it, with or without a combinations button.
    for (const int index : {0, 1}) {
        Clip& row = clip(QString("BetDataContainer.Row%1").arg(index));
        const Clip& total = row.child("BetTotal");
        const qreal gap = clip(QString("BetDataContainer.Row%1").arg(index + 1)).y() -
                          (row.y() + total.y() + total.height());
        EXPECT_GE(gap, 0) << index;
        EXPECT_LE(gap, 12) << index;
    }
    EXPECT_EQ(betText(2, "BetsTotal"), "bets: 6 @");
    EXPECT_EQ(text("TotalBet"), "$290");
    EXPECT_FALSE(shown("Row0.DetailsButton"));
    tap("Row2.DetailsButton");
    EXPECT_EQ(list("DetailsBox.DataContainer").count(), 6);
    expectDrawn({{"DetailsBox.txtLabel", "Combination"}});
    shot("horses-ticket");

    tap("PlaceBTN");
    EXPECT_FALSE(shown("DetailsBox"));
    EXPECT_EQ(betCount(), 0);
    EXPECT_FALSE(tappable("PlaceBTN"));
    EXPECT_EQ(headerBalance(), "$9,710");
    EXPECT_EQ(serverChips(), 9710);
    EXPECT_EQ(peer().last(WAGER).field("bet_key"), "BOX WITH KEY");
    EXPECT_EQ(peer().last(WAGER).field("track_name"), "FOX");

    // Twelve minutes go past the start on the hour, so the race has been run when the results
    // open.
    jump(12min);
    back();
    back();
    tap("Results1Btn");
    shot("horses-results");
    expectDrawn({{"Results.Results", "Results for " + currentTime().date().toString("M/d/yyyy")},
                 {"txtLabelPurse", "PURSE:"},
                 {"txtExoticResults", "Exotic Results"}});
    EXPECT_EQ(text("TrackName"), "Foxglove Park");
    const auto paid = [&](const QString& path) { return text(path).mid(1).toDouble(); };
    // The results give the return for each chip staked. One of the six combinations wins in the
    // Exacta and one in the Trifecta, so each counts 20 and not 120.
    const double won = 50 * paid("Row0.Win") + 20 * paid("Row0.BetPayout") + 20 * paid("Row1.BetPayout");
    EXPECT_NEAR(serverChips(), 9710 + won, 0.001);
    returnToForeground();
    EXPECT_EQ(headerBalance(), formatChips(9710 + won));

    back();
    back();
    EXPECT_TRUE(tappable("HorsesBtn"));
}

TEST_F(HorsesTest, AFailureInTheMiddleLeavesTheRestUncharged)
{
    addThreeWinBets();
    // The first wager goes through and the second is refused. Sending stops there, so the refused
    // bet and the third stay on the ticket and only 100 has been charged.
    peer().script(WAGER, Script::refuse("Scratched"), 1);
    tap("PlaceBTN");
    EXPECT_EQ(dismissMessage(), "Scratched");
    EXPECT_EQ(betCount(), 2);
    EXPECT_EQ(headerBalance(), "$9,900");

    peer().script(WAGER, Script::dropBefore());
    tap("PlaceBTN");
    EXPECT_FALSE(loading());
    dismissMessage();
    EXPECT_EQ(betCount(), 2);

    // With the log emptied, the two requests counted below are the retries; the bet already
    // accepted is not sent again.
    peer().forget();
    tap("PlaceBTN");
    EXPECT_EQ(peer().requests(WAGER).size(), 2);
    EXPECT_EQ(headerBalance(), "$9,700");
    EXPECT_EQ(serverChips(), 9700);
}

TEST_F(HorsesTest, ARaceStartsWhileOnTheTicket)
{
    // The races start 50, 90, 150 and 170 seconds from now, which the jumps below are measured
    // against.
    serveRaces({race(1, 50, {"Win/Place"}), race(2, 90, {"Win/Show"}), race(3, 150, {"Win/Place"}),
                race(4, 170, {"Win/Place"})});
    peer().script(WAGER, Script::reply({{"success", true}}));
    openTrack();
    enterAmount("Stake.BetValue", "20");
    for (const char* number : {"Race3", "Race2", "Race1"}) {
        tap(number);
        tick("ChBoxWin", {1});
        add();
    }
    // After 61 seconds race 1 has started: its button and its bet go, and the card moves on to
    // race 2.
    jump(61s);
    EXPECT_FALSE(shown("Race1"));
    EXPECT_EQ(text("RaceNumber"), "Race 2");
    EXPECT_EQ(betCount(), 2);

    // Between two checks.
    jump(35s);
    // At 96 seconds race 2 has started too, though the clock has not yet checked. Placing must
    // leave its bet out and send race 3 alone.
    tap("PlaceBTN");
    ASSERT_EQ(peer().requests(WAGER).size(), 1);
    EXPECT_EQ(peer().last(WAGER).field("race_number"), "3");

    jump(2min);
    EXPECT_FALSE(shown("RaceBlock") || shown("TabWin/Place") || shown("Race4"));
}

TEST_F(HorsesTest, AnAcceptedBetThatTheClockHasDroppedTakesNoOtherWithIt)
{
    openTrack();
    tick("ChBoxWin", {1});
    add("100");
    tap("Race2");
    tick("ChBoxWin", {1});
    add("30");
    jump(8min);
    peer().script(WAGER, Script::hold());
    tap("PlaceBTN");
    jump(2min);
    // The clock removes the first bet while its wager is still unanswered. The late reply must not
    // remove the bet that has moved into its place; that one is sent and charged as well: 10,000 -
    // 100 - 30 = 9,870.
    EXPECT_EQ(betCount(), 1);
    releaseReplies();
    EXPECT_EQ(headerBalance(), "$9,870");
    EXPECT_EQ(serverChips(), 9870);
}

TEST_F(HorsesTest, AnUnfinishedEditStaysWithItsOwnBet)
{
    addThreeWinBets();
    EXPECT_EQ(betText(1, "BetValue"), "100");
    // The amount is typed but not confirmed. Deleting the rows on both sides moves the bet from
    // row 1 to row 0, and the new amount has to move with it.
    type("BetDataContainer.Row1.BetValue", "2500");
    shot("horses-keypad");
    advance(1s);
    tap("Row2.DeleteBTN");
    tap("Row0.DeleteBTN");
    EXPECT_EQ(betText(0, "BetValue"), "$2,500");
    EXPECT_EQ(betText(0, "BetTotal"), "Ticket Total: $2,500");

    const auto refusalOf = [&](const QString& amount) {
        enterAmount("BetDataContainer.Row0.BetValue", amount);
        tap("PlaceBTN");
        return dismissMessage();
    };
    EXPECT_EQ(refusalOf("19"), "Bet is too small\nMin bet is  20");
    EXPECT_EQ(refusalOf("4294967316"), "Not Enough Chips!");
    // No maximum applied until here, which is why the huge stake failed on the chips. The casino
    // brings a limit of 1500.
    main().getUser().casino = PitbossCasinoInfo{.id = "7", .gameLimit = 1500};
    EXPECT_EQ(refusalOf("1501"), "Bet is too large\nMax bet is1,500");
    enterAmount("BetDataContainer.Row0.BetValue", "0");
    EXPECT_FALSE(tappable("PlaceBTN"));
    EXPECT_TRUE(peer().requests(WAGER).isEmpty());
    tap("RemoveBTN");
    EXPECT_EQ(betCount(), 0);
}

TEST_F(HorsesTest, TheCardFollowsTheBetTypeAndTheOptions)
{
    // The trailing 7 is no race object, and the section still has to open with the races before
    // it. Race 3 offers no bet types, so it shows no card.
    serveRaces({race(1, 900, {"Superfecta", "Quinella"}, 20), race(2, 900, {"Exacta"}), race(3, 900, {}), 7});
    openTrack();
    // Tags in a name are shown as written and not taken as markup.
    EXPECT_EQ(text("Row0.RunnerText"), "<b>Horse</b> 1");
    // A box needs one column, a key in a Superfecta four. The last tap returns to the box.
    tap("ChBox");
    EXPECT_FALSE(shown("Row0.Ch2"));
    tap("ChBoxKey");
    EXPECT_TRUE(shown("Row0.Ch4"));
    tap("ChBox");

    // Neither refusal costs a tick, nor does scrolling.
    tick("Ch1", {1, 2, 20});
    add("19");
    EXPECT_EQ(dismissMessage(), "Bet is too small\nMin bet is  20");
    EXPECT_TRUE(shown("InputBG"));
    // Three boxed runners cannot fill the four places of a Superfecta. With 15 and 16 added, 5 * 4
    // * 3 * 2 = 120 combinations at the remembered 1000 make 120,000, more than the user has,
    // which adding does not check.
    add("1000");
    EXPECT_EQ(dismissMessage(), "Wrong Selection");
    tick("Ch1", {15, 16});
    add();
    EXPECT_EQ(betText(0, "BetDetails"), "1st [1, 2, 15, 16, 20]");
    EXPECT_EQ(text("TotalBet"), "$120,000");

    tap("Row0.DetailsButton");
    const QPointF inside = clip("DetailsBox.Row7").toStage({40, 10});
    // A drag scrolls the list and leaves the box open, while a tap at the same point closes it.
    drag(inside, inside - QPointF(0, 150));
    EXPECT_FALSE(shown("DetailsBox.Row0"));
    shot("horses-combinations");
    tapAt(inside);
    EXPECT_FALSE(shown("DetailsBox"));

    tap("ChBox");
    for (const char* column : {"Ch1", "Ch2", "Ch3", "Ch4"})
        tick(column, {15, 16, 17, 18, 19});
    add();
    EXPECT_FALSE(clip("Row1.BetDetails").property("truncated").toBool());
    shot("horses-long-selection");

    tap("ChBox");
    tap("Race2");
    EXPECT_TRUE(shown("Row0.Ch2"));
    tap("Race3");
    EXPECT_FALSE(shown("RaceBlock"));

    EXPECT_EQ(betCount(), 2);
    back();
    tap("Row0");
    EXPECT_EQ(betCount(), 0);
    EXPECT_FALSE(shown("WarningHorsesBox"));
}

TEST_F(HorsesTest, TheLargestTicketShowsWhole)
{
    // The most that the stake field takes, on every runner of the largest field that races, boxed in a
    // Superfecta: 24 × 23 × 22 × 21 combinations.
    const QString most = "999999999999";
    const double risk = most.toDouble() * 255024;
    QList<int> field(24);
    std::iota(field.begin(), field.end(), 1);
    serveRaces({race(1, 900, {"Superfecta"}, int(field.size()))});
    openTrack();
    tap("ChBox");
    tick("Ch1", field);
    add(most);
    // Adding clears the ticks but keeps the stake. The second row is then edited, so the width is
    // checked for the amount as added and for the longer one with a dollar sign.
    tick("Ch1", field);
    add();
    enterAmount("BetDataContainer.Row1.BetValue", most);

    EXPECT_EQ(text("Stake.BetValue"), "$999,999,999,999");
    EXPECT_EQ(betText(0, "BetValue"), "999,999,999,999");
    EXPECT_EQ(betText(1, "BetValue"), "$999,999,999,999");
    EXPECT_EQ(betText(0, "BetsTotal"), "bets: 255024 @");
    EXPECT_EQ(betText(1, "BetTotal"), "Ticket Total: " + formatChips(risk));
    EXPECT_EQ(text("TotalBet"), formatChips(2 * risk));
    for (const char* path : {"Row0.BetsTotal", "Row0.BetTotal", "Row1.BetTotal", "TotalBet"})
        EXPECT_FALSE(clip(path).property("truncated").toBool()) << path;
    // A field shows its text whole when it needs no scrolling.
    for (const char* path : {"Stake.BetValue", "Row0.BetValue", "Row1.BetValue"}) {
        const auto* editor = clip(path).property("editor").value<QQuickItem*>();
        EXPECT_LE(editor->property("contentWidth").toReal(), editor->width()) << path;
    }
    shot("horses-ticket-largest");
}

TEST_F(HorsesTest, ABracketIsTickedOnTheFirstRunnerOfItsPost)
{
    openTrack(3);
    tap("Race12");
    tap("TabBracket");
    const int last = list("RaceBlock.DataContainer").count() - 1;
    tick("Ch1", {1});
    list("RaceBlock.DataContainer").reveal(last);
    // The last runner shares its post with an earlier one, so it has no box in the second column.
    EXPECT_FALSE(shown(QString("Row%1.Ch2").arg(last)));
    // With the end of the list in view, the lowest Ch2 on the stage belongs to the first runner of
    // post 8.
    tap(*std::ranges::max(findAll("Ch2"), {}, [](const Clip* box) { return box->toStage({}).y(); }));
    shot("horses-bracket");
    add("20");
    tap("PlaceBTN");
    EXPECT_EQ(peer().last(WAGER).field("bet_combos"), "1-8");
    EXPECT_EQ(serverChips(), 9980);
}

TEST_F(HorsesTest, ResultsNeverStayUnderAnotherHeading)
{
    const auto chooseDay = [&](const QString& day) {
        tap("CalBTN");
        shot("horses-calendar");
        tap("Day" + day);
    };
    tap("Results2Btn");
    chooseDay("2027-03-08");
    EXPECT_EQ(peer().last("horses/results").field("date"), "2027-3-8");
    tap("Race12");
    EXPECT_EQ(text("RaceNumber"), "Race 12");
    emit main().phrases().I18N_READY();
    EXPECT_EQ(shownText("Results.Results"), "Results for 3/8/2027");
    shot("horses-results-uk");

    // After a failed load the old races would stand under the newly chosen track, so they must be
    // gone. Choosing the same track again has to send a new request although it is already
    // selected.
    peer().script("horses/results", Script::dropBefore());
    choose("TrackSelect", "Ivybourne");
    dismissMessage();
    EXPECT_FALSE(shown("Race1") || shown("Row0") || shown("RaceNumber"));
    choose("TrackSelect", "Ivybourne");
    EXPECT_TRUE(shown("Row0.Horse"));

    chooseDay("2027-03-20");
    EXPECT_FALSE(shown("Race1") || shown("Row0") || shown("TrackName"));
    // Nothing stays of the track's card, nor an empty select beside it.
    EXPECT_FALSE(shown("TrackCard") || shown("TrackSelect"));
    EXPECT_EQ(text("DataContainer.Empty"), "There are no results for this day.");
    shot("horses-results-none");

    chooseDay("2027-03-09");
    EXPECT_TRUE(shown("TrackCard") && shown("TrackSelect") && shown("Race1"));
    EXPECT_FALSE(shown("DataContainer.Empty"));
}

TEST_F(HorsesTest, AScheduleThatComesAfterBackOpensNothing)
{
    peer().script("horses/schedule", Script::hold());
    openTrack();
    // Back is clicked while the schedule is still held, and the late reply must not open the track
    // over the menu.
    clip("backBtn").click();
    releaseReplies();
    EXPECT_TRUE(tappable("Horses1Btn"));
}

TEST(HorsesLinks, LeadAGuestToResultsAndTracks)
{
    // Nobody signs up here: a guest can follow links and fill a ticket, but placing it sends no
    // wager.
    Punter guest;
    guest.main().onInvokeHandler({"kavomark://horses/uk-and-hk/results"});
    guest.advanceUntil([&] { return guest.shown("Row0.Horse"); });
    EXPECT_EQ(guest.peer().last("horses/results").field("origin"), "uk");

    guest.main().onInvokeHandler({"kavomark://horses/tracks"});
    guest.advanceUntil([&] { return guest.shown("Tracks.Row0"); });
    guest.tap("Row0");
    guest.tick("ChBoxShow", {2});
    guest.add("20");
    guest.tap("PlaceBTN");
    EXPECT_FALSE(guest.tappable("PlaceBTN"));
    EXPECT_TRUE(guest.peer().requests(WAGER).isEmpty());
}

} // namespace
} // namespace horses
