/*
 * Plays the roulette table through its controls in a simulated host and reads the outcome from
 * texts, clips, sounds and reported events. The fixture resets the shared settings and state,
 * opens the module and closes the payouts popup, so a test starts at an idle table with a purse of
 * 1000. Spins are made predictable by scripting the random draws before the button is tapped,
 * after which the clock is moved until the table is no longer busy. A spin reports its debit and
 * state 1 at the start, then its return and state 0 at landing.
 */
#include "games/kit/CoinStack.h"
#include "games/kit/rules/Money.h"
#include "games/roulette/AmericanRoulette.h"
#include "games/roulette/rules/BallAnim.h"
#include "games/roulette/rules/BetPositionsDO.h"
#include "games/roulette/rules/Wheel.h"
#include "platform/Audio.h"
#include "platform/Stage.h"
#include "support/games/GameHost.h"

using namespace roulette;
using testing::ElementsAre;

namespace {

constexpr auto TOO_LOW = "Your account balance is too low to place this bet.";

class RouletteTable : public testing::Test, public GameHost {
protected:
    RouletteTable()
    {
        // Both are static and would carry choices and bets from one test into the next, so they
        // are reset before the module opens.
        AmericanRoulette::settings() = {};
        AmericanRoulette::state() = {};
        open("AmericanRoulette");
        shot("roulette-payouts");
        closePopup();
    }

    void closePopup()
    {
        advance(500ms);
        tap("closeBtn");
        advance(500ms);
    }

    void spinTo(const QString& number, int run = 0, const QString& button = "spinBtn")
    {
        // The spin draws twice: first the ball run, then the pocket as an index into the wheel
        // order. The tap uses the draws up, so they must be scripted before it.
        random().scriptBelow({run, int(NUMBERS_ROT_DIFS.indexOf(number))});
        tap(button);
    }

    void land()
    {
        advanceUntil([this] { return !busy(); });
    }

    double stackOn(const QString& place) const
    {
        return shown(place + "Stack") ? dynamic_cast<kit::CoinStack&>(clip(place + "Stack")).stackValue() : 0;
    }

    QStringList money() const { return {text("balanceTf"), text("betTf"), text("winTf")}; }

    QRectF area(const QString& name) const
    {
        const Clip& found = module().child(name);
        return found.mapRectToItem(&root(), found.boundingRect());
    }
};

} // namespace

TEST_F(RouletteTable, EveryPlaceCanBeHitAndLiesOnTheNumbersThatItCovers)
{
    for (const BetPlace& place : BetPositionsDO::betPlaces()) {
        const QPointF centre = area(place.name).center();
        // A finger may miss by a few units.
        for (const QPointF miss : {QPointF(-4, -4), QPointF(4, 4)})
            ASSERT_EQ(Stage::current().pointer().targetAt(centre + miss).objectName(), place.name);
        if (place.name.startsWith("block"))
            continue;

        // The finger is a square of 6 units around the centre and touches the markers of the
        // numbers that meet there. A place on the bottom edge of nr1Marker stands for whole
        // streets, so its finger is stretched 220 units upwards to reach the numbers above.
        const QRectF finger(centre - QPointF(3, 3), QSizeF(6, 6));
        const bool onStreetEdge = std::abs(centre.y() - area("nr1Marker").bottom()) < 1;
        QStringList touched;
        for (const QString& number : NUMBERS_ROT_DIFS) {
            if (area("nr" + number + "Marker")
                    .intersects(onStreetEdge ? finger.adjusted(0, -220, 0, 0) : finger))
                touched << number;
        }
        EXPECT_THAT(touched, testing::UnorderedElementsAreArray(place.numbersToBet))
            << qPrintable(place.name);
    }
}

TEST_F(RouletteTable, ASpinIsReportedPaidAndMarked)
{
    for (const char* place : {"nr17Placer", "cross19Placer", "block_red", "block_second12", "hLine5Placer"})
        tap(place);
    EXPECT_THAT(money(), ElementsAre("$975", "$25", ""));
    EXPECT_THAT(takeEvents(), ElementsAre());

    spinTo("17");
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE -25", "STATE 1"));
    EXPECT_FALSE(tappable("nr3Placer") || tappable("mc3") || shown("spinBtn") || shown("clearBetsBtn"));
    advance(3s);
    shot("roulette-spinning");
    advance(3780ms);
    EXPECT_TRUE(busy());
    advance(1s);

    // 17 straight up returns 5 * 36 = 180, the second dozen 5 * 3 = 15, and cross19Placer and
    // hLine5Placer together 45. 17 is black, so block_red returns nothing. 975 + 240 makes 1215.
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE 240", "STATE 0"));
    EXPECT_THAT(money(), ElementsAre("$1215", "$0", "$240"));
    EXPECT_EQ(stackOn("nr17Placer"), 180);
    EXPECT_EQ(stackOn("block_red"), 0);
    EXPECT_TRUE(area("nr17Placer").contains(clip("marker").toStage({})));
    EXPECT_TRUE(sounds().contains("kit/WinSound"));
    shot("roulette-won");

    spinTo("00", 1, "rebetAndpinBtn");
    EXPECT_THAT(money(), ElementsAre("$1190", "$25", ""));
    EXPECT_EQ(stackOn("nr17Placer"), 5);
    EXPECT_FALSE(shown("marker"));
    land();
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE -25", "STATE 1", "UPDATE 0", "STATE 0"));
    EXPECT_THAT(money(), ElementsAre("$1190", "$0", "$0"));
}

TEST_F(RouletteTable, EachRunLeavesTheBallInThePocketDrawnAndTheHistoryKeepsTwelve)
{
    QStringList drawn;
    for (int spin = 0; spin < 14; ++spin) {
        // Steps of 11 repeat no pocket within 14 spins, as 11 and 38 share no factor, and spin % 7
        // takes each of seven runs twice.
        const int position = spin * 11 % POCKETS;
        drawn.prepend(NUMBERS_ROT_DIFS[position]);
        advance(spin * 137ms);
        spinTo(drawn.first(), spin % 7);
        land();

        const QLineF toBall({}, clip("wheel3D.ball").position());
        // QLineF measures angles counter-clockwise from three o'clock, so 90 minus the angle is
        // the clockwise turn from the top. The remainder folds whole turns away: 359.995 counts as
        // -0.005.
        EXPECT_NEAR(std::remainder(90 - toBall.angle() - position * POCKET_DEGREES, 360), 0, 0.01);
        EXPECT_NEAR(
            QLineF(clip("ZoomInWheel.wheel").toStage({}), clip("ZoomInWheel.ball").toStage({})).angle(), 270,
            0.01);
    }
    EXPECT_EQ(texts("history").mid(1), drawn.first(12));
    shot("roulette-history");
}

TEST_F(RouletteTable, ANeighbourBetIsPlacedWholeOrNotAtAll)
{
    setPurse(54);
    tap("rightArrow");
    press(pointOn("mc00"));
    // Holding mc00 marks two neighbours on either side, 13, 1, 00, 27 and 10, but not 25, which is
    // the third.
    EXPECT_TRUE(shown("nr13Marker") && shown("nr10Marker") && !shown("nr25Marker"));
    release(pointOn("mc00"));
    tap("mc1");
    // Each neighbour bet costs 5 * 5 = 25. Those around 00 and 1 overlap on 00, which gets 10,
    // while number 10 belongs to the first alone. Of the 54, 4 are left, too little for a third
    // bet.
    EXPECT_EQ(stackOn("nr00Placer"), 10);
    EXPECT_EQ(stackOn("nr10Placer"), 5);
    shot("roulette-neighbours");

    tap("mc5");
    advance(500ms);
    EXPECT_TRUE(sees(TOO_LOW));
    shot("roulette-message");
    EXPECT_THAT(money(), ElementsAre("$4", "$50", ""));
    closePopup();
    tap("clearBetsBtn");
    EXPECT_THAT(money(), ElementsAre("$54", "$0", ""));
    EXPECT_EQ(stackOn("nr00Placer"), 0);
}

TEST_F(RouletteTable, TheTooltipNamesThePayoutAfterAWhileAndTheStakeAtOnce)
{
    hover("cross26Placer");
    advance(700ms);
    EXPECT_FALSE(shown("tooltip"));
    advance(100ms);
    EXPECT_EQ(text("tooltip.tf"), "Pays 6:1");
    tap("cross26Placer");
    EXPECT_EQ(text("tooltip.tf"), "5");

    hover("block_2to1_1");
    hover("spinBtn");
    advance(1s);
    EXPECT_FALSE(shown("tooltip") || shown("nr1Marker"));
}

TEST_F(RouletteTable, InfoCreatesNoChipsAndASpinThatIsNoLongerCoveredIsRefused)
{
    tap("chip5");
    tap("block_odd");
    setPurse(1000);
    // The 100 on the table stays in the purse until the spin, so the balance shown is the purse
    // less the stake. A purse of 60 no longer covers it.
    EXPECT_EQ(text("balanceTf"), "$900");

    setPurse(60);
    tap("spinBtn");
    EXPECT_TRUE(sees(TOO_LOW));
    EXPECT_THAT(takeEvents(), ElementsAre());
}

TEST_F(RouletteTable, ChoicesOutliveTheTableButChipsAndSoundsDoNot)
{
    tap("chip4");
    tap("nr5Placer");
    spinTo("5");
    tap("muteBtn");
    advance(1s);
    reopen();
    EXPECT_THAT(Platform::current().audio().playing(), ElementsAre());
    closePopup();
    advance(10s);

    // The closed table does not report a landing: after ten more seconds there is still no return
    // and no state 0.
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE -25", "STATE 1"));
    EXPECT_THAT(money(), ElementsAre("$975", "$0", ""));
    EXPECT_EQ(clip("muteBtn").frame(), 2);
    EXPECT_EQ(clip("chip4").frame(), 2);
}

TEST_F(RouletteTable, SurvivesRandomTaps)
{
    const auto balanceIsPurseLessTable = [this] {
        // During a spin the stake has already left the purse, so nothing more is subtracted.
        const double onTable = busy() ? 0 : text("betTf").mid(1).toDouble();
        EXPECT_EQ(text("balanceTf"), kit::moneyText(purse() - onTable));
    };
    runMonkey({.controls = {"spinBtn", "closeBtn"}, .check = balanceIsPurseLessTable});
    EXPECT_GT(updates().size(), 10);
}
