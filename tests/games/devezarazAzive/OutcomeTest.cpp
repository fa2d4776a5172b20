/*
 * Checks the rules of the five-reel game without a stage: the pay of a line, the number generator,
 * the limit on bonus symbols and the bonus round. The share paid back and the frequency of bonus
 * games are worked out exactly from symbol chances measured on getOneSymbol.
 */
#include "games/devezarazAzive/rules/Outcome.h"

#include "games/devezarazAzive/rules/BonusRound.h"
#include "support/stage/ScriptedRandom.h"

using namespace devezarazAzive;

namespace {

constexpr int W = WILD;
constexpr int B = BONUS;

} // namespace

TEST(FiveReelOutcome, PaysTheBetterRunOfALine)
{
    // Leading wilds count either as themselves or as the symbol after them, whichever pays more.
    // W, W, W, W, 2 takes four wilds for 300 over five 2s for 100, while W, W, W, 8, 7 takes four
    // 8s for 200 over three wilds for 90. A bonus symbol ends a run.
    const std::vector<std::pair<std::array<int, 5>, devezarazAzive::Run>> lines{
        {{W, W, W, W, W}, {5, 1500}}, {{W, W, W, W, 8}, {5, 800}}, {{W, W, W, W, 2}, {4, 300}},
        {{W, W, W, W, B}, {4, 300}},  {{W, W, W, 2, 2}, {5, 100}}, {{W, W, W, 2, W}, {5, 100}},
        {{W, W, W, 2, 7}, {3, 90}},   {{W, W, W, 8, 7}, {4, 200}}, {{W, W, W, 8, B}, {4, 200}},
        {{W, W, W, B, 8}, {3, 90}},   {{W, W, 5, 7, 7}, {3, 10}},  {{W, W, B, 5, 5}, {}},
        {{3, W, 3, W, 9}, {4, 15}},   {{9, 9, W, 9, 9}, {5, 800}}, {{B, B, B, 1, 1}, {}}};
    for (const auto& [codes, run] : lines)
        EXPECT_EQ(bestRun(codes), run) << testing::PrintToString(codes);
}

TEST(FiveReelOutcome, CountsOnlyTheLinesThatArePlayed)
{
    // Each group is a reel from top to bottom. The three 9s lie along the top row, which is the
    // line with index 1, so playing one line does not reach it.
    const Draw draw{{{{9, 1, 2}, {9, 3, 4}, {9, 5, 6}, {7, 8, 1}, {2, 3, 4}}}};
    EXPECT_THAT(winningLines(draw, 1, 10), testing::IsEmpty());
    EXPECT_EQ(winningLines(draw, 20, 50), (std::vector<LineWin>{{1, 3, 3000}}));
}

TEST(FiveReelOutcome, TheGeneratorRoundsAsDoublesDo)
{
    Generator generator(1804690800000);
    std::vector<double> seeds(15);
    // Scaling by a power of two is exact and gives whole seeds that can be compared without
    // tolerance. Fifteen are taken, one for each cell of a draw.
    std::ranges::generate(seeds, [&generator] { return std::ldexp(generator.getNext(), 48); });

    EXPECT_EQ(seeds[0], 167904387612672);
    EXPECT_EQ(seeds[1], 244215210573824);
    EXPECT_EQ(seeds[14], 239492415881216);
}

TEST(FiveReelOutcome, BonusSymbolsBeyondTheFifthTurnWild)
{
    // A constant 0.0 draws a bonus symbol for each cell. The first reel takes three and the second
    // two, so the fifth lies in reel 1, row 1, and wilds follow.
    const Draw draw = generateSymbols([] { return 0.0; });

    EXPECT_THAT(draw.reels[1], testing::ElementsAre(B, B, W));
    EXPECT_THAT(draw.reels[4], testing::Each(W));
    EXPECT_EQ(draw.bonusSymbols.back(), (Place{1, 1}));
    EXPECT_EQ(draw.ladder(), BONUS_LADDERS[2]);
}

TEST(FiveReelOutcome, ReturnsWhatTheModelSays)
{
    std::array<double, BONUS + 1> weight{};
    for (int step = 0; step < 1000; ++step)
        weight[getOneSymbol((step + 0.5) / 1000)] += 0.001;

    double paid = 0;
    for (int line = 0; line < 11 * 11 * 11 * 11 * 11; ++line) {
        std::array<int, REEL_COUNT> codes{};
        double chance = 1;
        for (int rest = line; int& code : codes) {
            // Peels off the base-11 digits of the line number, the lowest first: 24 gives the
            // codes 3, 3, 1, 1, 1.
            code = std::exchange(rest, rest / 11) % 11 + 1;
            chance *= weight[code];
        }
        paid += chance * bestRun(codes).multiplier;
    }
    EXPECT_NEAR(100 * paid, 93.540, 0.0005);

    double bonusGames = 0;
    // ways is the number of ways to place the bonus symbols in 15 cells: 1, 15, 105, 455 and so
    // on. Multiplying before dividing keeps each step whole.
    for (int count = 0, ways = 1; count <= 15; ways = ways * (15 - count) / (count + 1), ++count) {
        // Puts the bonus symbols in the first cells; one draw stands for all arrangements with the
        // same count.
        if (generateSymbols([left = count]() mutable { return left-- > 0 ? 0.0 : 0.5; }).ladder())
            bonusGames += ways * std::pow(weight[B], count) * std::pow(1 - weight[B], 15 - count);
    }
    EXPECT_NEAR(100 * bonusGames, 2.029, 0.0005);
}

TEST(BonusRound, EachMissCostsARungAndNoItemCountsTwice)
{
    ScriptedRandom random;
    // One number for each round: 0.99 hides the prize under the last item, 0.0 under the first.
    random.scriptUniform({0.99, 0.0});

    BonusRound unlucky(BONUS_LADDERS[0], 10, random);
    for (int item = 0; item < 5; ++item) {
        EXPECT_EQ(unlucky.pick(item), BonusRound::Pick::Miss);
        EXPECT_EQ(unlucky.pick(item), BonusRound::Pick::Ignored);
    }
    EXPECT_EQ(unlucky.pick(5), BonusRound::Pick::Found);
    EXPECT_EQ(unlucky.prize(), 1000);

    BonusRound lucky(BONUS_LADDERS[2], 1000, random);
    EXPECT_EQ(lucky.pick(0), BonusRound::Pick::FoundAtOnce);
    EXPECT_EQ(lucky.pick(1), BonusRound::Pick::Ignored);
    EXPECT_EQ(lucky.prize(), 10'000'000);
}
