/*
 * Checks the shared rules for money texts, coins, the player's chips and the card shoe, mostly at
 * the edges where doubles are inexact.
 */
#include "games/kit/rules/Bankroll.h"
#include "games/kit/rules/Money.h"
#include "games/kit/rules/PlayingCard.h"
#include "games/kit/rules/TableSettings.h"
#include "platform/Random.h"

using namespace kit;
using testing::ElementsAre;

TEST(Money, ShowsNoNoiseNoExponentAndNoNegativeZero)
{
    const std::pair<double, const char*> cases[] = {
        {1000, "$1000"}, {4.75, "$4.75"}, {0.1 + 0.2, "$0.3"},          {3 * 1.95, "$5.85"},
        {-0.0, "$0"},    {-1e-12, "$0"},  {5e9 + 0.5, "$5000000000.5"}, {0.125, "$0.13"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(moneyText(amount), text);
    // Too large to count in cents, a balance keeps its digits.
    EXPECT_EQ(moneyText(-1e308), "$-1" + QString(308, '0'));
    EXPECT_EQ(roundToCents(5.242015614457075e129), 5.242015614457075e129);
}

TEST(Money, SplitsIntoTheFewestCoins)
{
    EXPECT_THAT(splitIntoCoins(666, TableSettings::COIN_VALUES), ElementsAre(500, 100, 50, 10, 5, 1));
    // What is less than the smallest coin is dropped, here 0.5.
    EXPECT_THAT(splitIntoCoins(2.5, TableSettings::COIN_VALUES), ElementsAre(1, 1));
    EXPECT_THAT(splitIntoCoins(0.95, TableSettings::COIN_VALUES), ElementsAre());
}

TEST(Bankroll, ChipsOnTheTableStayOutOfTheBalanceWhateverTheHostSays)
{
    Bankroll bankroll;
    // Comes out a hair under 20, and a bet of 20 must still be accepted.
    bankroll.setPurse(0.1 * 3 / 0.3 * 20 - 1e-13);
    EXPECT_TRUE(bankroll.place(20));
    EXPECT_FALSE(bankroll.place(1));

    bankroll.setPurse(50);
    // The purse of 50 includes the 20 on the table, so 30 are free.
    EXPECT_EQ(bankroll.balance(), 30);
    // Rounds to 20 in cents, yet does not cover the bet: the tolerance is narrower than a cent.
    bankroll.setPurse(19.996);
    EXPECT_FALSE(bankroll.coversTable());
    bankroll.takeBack();
    EXPECT_EQ(bankroll.balance(), 19.996);
    EXPECT_EQ(bankroll.bet(), 0);
}

TEST(Shoe, HoldsEachCardSixTimes)
{
    Random random(7);
    Shoe shoe(random);
    QMap<QString, int> seen;
    // Six packs of 52 cards make 312, so the shoe is dealt to its end.
    for (int i = 0; i < 312; ++i)
        ++seen[shoe.getRandomCard().code()];
    EXPECT_EQ(seen.size(), 52);
    EXPECT_THAT(seen.values(), testing::Each(6));
    EXPECT_EQ(seen["10H"], 6);
}
