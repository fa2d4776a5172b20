/*
 * Checks the baccarat rules without a table. One test walks through every course a coup can take,
 * weighs each by its chance in the shoe and compares the sums with the known odds; the other
 * settles fixed stakes for each winner.
 */
#include "games/baccarat/rules/Coup.h"

using namespace baccarat;

namespace {

/// Adds up the chance of each result over every way in which `values` can go on.
void enumerate(std::vector<int>& values, double chance, std::array<double, 3>& odds)
{
    size_t drawn = 0;
    const Coup coup = playCoup([&] {
        const int value = drawn < values.size() ? values[drawn] : 0;
        ++drawn;
        return kit::PlayingCard{value == 0 ? 10 : value};
    });
    if (drawn <= values.size()) {
        odds[coup.winner()] += chance;
        return;
    }
    for (int value = 0; value < 10; ++value) {
        const auto worth = [value](kit::PlayingCard card) { return cardValue(card) == value; };
        static std::array<qsizetype, 10> inShoe{};
        if (inShoe[value] == 0)
            inShoe[value] = std::ranges::count_if(kit::DECK(), worth);
        // Cards already dealt are missing from the shoe. With six decks a first ten-valued card
        // has the chance 96/312, and a second one after it 95/311.
        const double share =
            double(inShoe[value] - std::ranges::count(values, value)) / (kit::DECK().size() - values.size());
        values.push_back(value);
        enumerate(values, chance * share, odds);
        values.pop_back();
    }
}

} // namespace

TEST(BaccaratRules, TheTableauGivesTheKnownSixDeckOdds)
{
    std::vector<int> values;
    std::array<double, 3> odds{};
    enumerate(values, 1, odds);
    // The tolerance is half a unit of the sixth decimal, the last one given.
    EXPECT_NEAR(odds[BANKER], 0.458653, 5e-7);
    EXPECT_NEAR(odds[PLAYER], 0.446279, 5e-7);
    EXPECT_NEAR(odds[TIE], 0.095069, 5e-7);
}

TEST(BaccaratRules, Settlement)
{
    using enum WinStatus;
    const struct {
        Place winner;
        kit::Stakes stakes;
        double returned;
        double winnings;
        // Stakes and statuses both run in the order tie, banker, player. A tie stake of 10 wins
        // 80, so 10 + 80 plus the banker's 20 pushed returns 110; a banker stake of 3 wins 2.85. A
        // place without a stake counts as Lost even when it wins, as the last case shows.
        std::array<WinStatus, 3> statuses;
    } cases[] = {
        {TIE, {10, 20, 0}, 110, 80, {Win, Push, Lost}},     {TIE, {0, 5, 7}, 12, 0, {Lost, Push, Push}},
        {BANKER, {1, 3, 9}, 5.85, 2.85, {Lost, Win, Lost}}, {PLAYER, {1, 3, 9}, 18, 9, {Lost, Lost, Win}},
        {PLAYER, {0, 5, 0}, 0, 0, {Lost, Lost, Lost}},
    };
    for (const auto& each : cases) {
        const Settlement settlement = settle(each.winner, each.stakes);
        EXPECT_EQ(settlement.returned, each.returned);
        EXPECT_EQ(settlement.places[each.winner].winnings, each.winnings);
        for (const Place place : {TIE, BANKER, PLAYER})
            EXPECT_EQ(settlement.places[place].winStatus, each.statuses[place]);
    }
}
