/*
 * Follows whole contests through the application, from creation through lineups and live scores to
 * the results, with the clock jumped forward between the stages. The first journey has two users
 * meet in a private contest and share its prizes; the second has one newcomer hold three contests
 * with different endings. Balances are checked along the way against fees, refunds and winnings.
 */
#include "Contestant.h"
#include "Utils/Amounts.h"

namespace fantasy {
namespace {

using FantasyJourney = Contestant;

TEST_F(FantasyJourney, TwoFriendsPlayAPrivateContest)
{
    // The guest signs in first so that the name is known when the host looks for it among the
    // friends.
    signInSocial(1);
    const QString guest = main().getUser().name;
    logOut();
    signInSocial(0);
    openSection();
    EXPECT_EQ(headerBalance(), "$5,000");
    shot("fantasy-start");

    fillForm("Office <b>Cup</b>", "250");
    choose("SelectPrizes", "Top 2");
    tap("CheckPrivate");
    // Two entries of 250 make the pool of 500.
    EXPECT_EQ(text("PrizeTotalText"), "$ 500");
    shot("fantasy-create");
    tap("NextBTN");
    // A private contest cannot go on until somebody is invited.
    EXPECT_FALSE(tappable("NextBTN"));
    tapText(guest);
    shot("fantasy-invite");
    tap("NextBTN");

    // The server lists the dearest first.
    pickLineup();
    EXPECT_TRUE(text("RemainingText").startsWith("$-"));
    shot("fantasy-lineup-over-cap");
    tap("EnterBTN");
    EXPECT_TRUE(dismissMessage().endsWith("Salary cap has been exceeded."));
    tap("ClearBTN");
    EXPECT_EQ(text("RemainingText"), "$60,000");
    // An empty lineup is within the cap but still refused, and neither refusal reaches the server.
    tap("EnterBTN");
    EXPECT_EQ(dismissMessage(), "Please fill all team positions!");
    EXPECT_TRUE(peer().requests("fantasy/enter").isEmpty());
    pickCheapLineup();
    tap("EnterBTN");
    EXPECT_TRUE(shown("InitScreen"));
    // The fee comes off the section's own purse, 5,000 - 250 = 4,750, and the balance outside
    // stays at 10,000.
    EXPECT_EQ(headerBalance(), "$4,750");
    back();
    EXPECT_EQ(headerBalance(), "$10,000");

    logOut();
    signInSocial(1);
    openSection();
    tap("ContestLobbyBtn");
    shot("fantasy-lobby");
    tap("CheckPrivate");
    ASSERT_EQ(rowCount(), 1);
    EXPECT_EQ(text("Row0.ContestText"), "Office <b>Cup</b>");
    tap("Row0.EnterBTN");
    // Row 2 gives the guest other players than the host took from row 0, so that the scores can
    // differ.
    pickCheapLineup(2);
    tap("EnterBTN");
    back();

    tap("ContestMyBtn");
    tap("Row0.EnterBTN");
    const QString replaced = text("TeamContainer.Row8.NameText");
    tap("EditBTN");
    // The "+" and "-" take the pointer over 44 units, more than they show.
    const QPointF belowCentre(0, 21);
    // Half of 44 is 22, so a point 21 below the centre is just inside.
    tapAt(pointOn("TeamContainer.Row8.DelBtn") + belowCentre);
    tap("TypeContainer.C");
    // The first tap sorts upwards and the second downwards, which puts the best average into row
    // 0.
    tap("SortFPPGButton");
    tap("SortFPPGButton");
    shot("fantasy-lineup");
    const QString star = text("DataContainer.Row0.NameText");
    tapAt(pointOn("DataContainer.Row0.AcceptButton") + belowCentre);
    tap("EnterBTN");
    // The details still name the old player after the change; the new one is seen when the contest
    // is opened again. Editing costs no second fee.
    EXPECT_EQ(text("TeamContainer.Row8.NameText"), replaced);
    EXPECT_EQ(headerBalance(), "$4,750");
    shot("fantasy-details");

    // The contest has started by now, so its lineup can no longer be edited.
    jump(20min);
    EXPECT_FALSE(shown("EditBTN"));
    back();
    tap("Row0.EnterLiveBTN");
    EXPECT_EQ(text("TeamContainer.Row8.NameText"), star);
    EXPECT_GT(text("TotalPointsText").toDouble(), 0);

    jump(20min);
    QStringList places;
    for (const int profile : {1, 0}) {
        main().enableMainScreen();
        logOut();
        signInSocial(profile);
        openSection();
        tap("ContestMyBtn");
        tap("Row0.ResultsBTN");
        places += text("Row0.PlaceText");
        // The pool of 500 is split 60 to 40, and the winnings come on top of the 4,750 left after
        // the fee.
        const double prize = places.last() == "1" ? 300 : 200;
        EXPECT_EQ(text("Row0.WonText"), formatChips(prize));
        EXPECT_EQ(headerBalance(), formatChips(4750 + prize));

        const QString points = text("Row0.PointsText");
        tap("Row0.LineUpsBTN");
        EXPECT_EQ(text("TotalPointsText"), points);
        shot("fantasy-history-lineup");
        tap("CloseBtn");
        tap("Row0.RankBTN");
        // Rows count from 0, so the first place stands in Row0.
        EXPECT_EQ(texts(QString("ContestRankDialog.Row%1").arg(places.last().toInt() - 1)),
                  QStringList({places.last(), main().getUser().name, points}));
        tap("CloseBtn");
    }
    EXPECT_NE(places[0], places[1]);
}

TEST_F(FantasyJourney, ANewcomerSeesHouseContestsSettledAndHisOwnRefunded)
{
    signUp();
    openSection();
    fillForm("A school contest with a name of fifty characters!!", "40");
    // This replaces the basketball chosen by fillForm with a school sport, which also needs a
    // state and a league.
    chooseSport(2);
    tap("NextBTN");
    EXPECT_EQ(dismissMessage(), "Please select league!");
    choose("SelectState", "Colorado");
    // The server is asked directly, because the list shows a league's label while the request must
    // carry its value.
    const Json league = ask("GET", "provider2/leagues", {{"sport", "1"}})["leagues"].list().at(1);
    choose("SelectLeague", league["label"].text());
    EXPECT_EQ(peer().last("fantasy/games").field("league"), league["value"].text());
    choose("SelectSize", "5");
    choose("SelectPrizes", "50/50");
    // With 50/50 chosen after a size of 5, the total is six fees of 40.
    EXPECT_EQ(text("PrizeTotalText"), "$ 240");
    shot("fantasy-create-school");
    tap("NextBTN");
    EXPECT_TRUE(shown("Sport2Button"));
    EXPECT_EQ(text("TeamContainer.Row8.AddText"), "Add Defense");
    pickCheapLineup(0, "FOOTBALL");
    tap("EnterBTN");

    fillForm("Invited, never came", "15");
    choose("SelectSize", "4");
    tap("CheckPrivate");
    tap("NextBTN");
    tap("Tile5");
    tap("NextBTN");
    pickCheapLineup();
    tap("EnterBTN");

    tap("ContestLobbyBtn");
    chooseSport(6);
    int row = 0;
    // The search has no upper bound and relies on the lobby holding a contest for 20.
    while (!text(QString("Row%1.EntriesText").arg(row)).endsWith("/20"))
        ++row;
    tap(QString("Row%1.EnterBTN").arg(row));
    pickCheapLineup(1, "BASEBALL");
    shot("fantasy-lineup-baseball");
    tap("EnterBTN");
    back();
    // Fees of 40, 15 and 20 leave 5,000 - 75 = 4,925.
    EXPECT_EQ(headerBalance(), "$4,925");

    jump(20min);
    tap("ContestMyBtn");
    EXPECT_EQ(findAll("CancelledMC").size(), 1);
    shot("fantasy-my-contests");
    tap("Row1.EnterLiveBTN");
    shot("fantasy-details-live");

    jump(30min);
    back();
    tap("ResultsBTN");
    ASSERT_EQ(rowCount(), 2);
    // The contest whose guest stayed away gives its 15 back, so 4,925 becomes 4,940 before the
    // winnings of the two others.
    EXPECT_EQ(serverChips(Purse::Tournament),
              4940 + typedAmount(text("Row0.WonText")) + typedAmount(text("Row1.WonText")));
    shot("fantasy-history");
    tap("Row1.RankBTN");
    shot("fantasy-history-ranks");
}

} // namespace
} // namespace fantasy
