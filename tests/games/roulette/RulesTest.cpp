/*
 * Checks the roulette rules without a table: the payout of the bet places, the order of the wheel,
 * the ball runs and the chip accounting of the game state. Payouts are summed over the wheel list,
 * and colours and neighbours are read from its order.
 */
#include "games/roulette/rules/BallAnim.h"
#include "games/roulette/rules/BetPositionsDO.h"
#include "games/roulette/rules/GameStateVO.h"
#include "games/roulette/rules/Wheel.h"

#include <QLineF>

#include <set>

using namespace roulette;

TEST(RouletteRules, EveryPlaceReturns36OverTheWheelButTheFiveNumbers35)
{
    std::set<QStringList> layouts;
    for (const BetPlace& place : BetPositionsDO::betPlaces()) {
        double returned = 0;
        for (const QString& number : NUMBERS_ROT_DIFS)
            returned += Bet{place.name, 1}.returnFor(number);
        // A stake of 1 on n numbers returns 36 / n on each of them, so the sum over the wheel is
        // 36. The five-number place returns 7 on each, hence 35.
        EXPECT_EQ(returned, place.name == "cross26Placer" ? 35 : 36) << qPrintable(place.name);
        layouts.insert(place.numbersToBet);
    }
    EXPECT_EQ(layouts.size(), BetPositionsDO::BETPLACES_NR);
    EXPECT_EQ(BetPositionsDO::getPayoutNr(7), 0);
}

TEST(RouletteRules, ColoursAlternateAndNeighboursWrap)
{
    ASSERT_EQ(NUMBERS_ROT_DIFS.size(), POCKETS);
    for (int i = 1; i < 19; ++i) {
        EXPECT_TRUE((i % 2 ? RED_NUMBERS : BLACK_NUMBERS).contains(NUMBERS_ROT_DIFS[i]));
        EXPECT_TRUE((i % 2 ? BLACK_NUMBERS : RED_NUMBERS).contains(NUMBERS_ROT_DIFS[i + 19]));
    }
    // 00 opens the list and 1 closes it, so both results run across its ends.
    EXPECT_EQ(neighbours("00", 2), QStringList({"13", "1", "00", "27", "10"}));
    EXPECT_EQ(neighbours("1", 1), QStringList({"13", "1", "00"}));
}

TEST(RouletteRules, TheBallNeverJumpsAndStaysInTheBowl)
{
    for (const BallAnim& run : BALL_ANIMS) {
        for (int frame = 1; frame <= run.lastFrame; ++frame) {
            EXPECT_LT(QLineF(run.ballAt(frame - 1), run.ballAt(frame)).length(), frame < 120 ? 90 : 34);
            EXPECT_LT(QLineF({}, run.ballAt(frame)).length(), 240);
        }
    }
}

TEST(RouletteRules, CoinsAddedToARebetComeBackWithTheNextOne)
{
    GameStateVO state;
    state.setPurse(100);
    ASSERT_TRUE(state.placeCoins({"nr1Placer", "block_red"}, 5));
    EXPECT_EQ(state.startSpin(), 10);
    // 3 is red, so block_red returns twice its 5 while nr1Placer loses, and the purse is back at
    // 100.
    EXPECT_EQ(state.settle("3"), 10);

    ASSERT_TRUE(state.rebet());
    ASSERT_TRUE(state.placeCoins({"nr1Placer"}, 25));
    state.clearBets();
    EXPECT_EQ(state.bankroll().balance(), 100);

    // A fresh bet that is cleared without a spin does not replace the remembered one: the rebet
    // still brings 5 + 25 on nr1Placer and 5 on block_red.
    ASSERT_TRUE(state.placeCoins({"nr2Placer"}, 1));
    state.clearBets();
    ASSERT_TRUE(state.rebet());
    EXPECT_EQ(state.stakeOn("nr1Placer"), 30);
    EXPECT_EQ(state.bankroll().bet(), 35);
}
