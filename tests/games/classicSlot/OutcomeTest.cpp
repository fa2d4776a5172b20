/*
 * Checks the three-reel rules on fixed cases, then on exact chances instead of simulated spins.
 * weights() measures the symbol chances from the real draw, and allColumns() combines them into
 * the chance of each column of three. The last two tests sum over those columns to get the share
 * paid back and the share of spins that win.
 */
#include "games/classicSlot/rules/Outcome.h"

#include "support/stage/ScriptedRandom.h"

using namespace classicSlot;

namespace {

using Chances = std::array<double, EMPTY + 1>;

/// By code, measured from the draw itself.
Chances weights()
{
    Chances chances{};
    ScriptedRandom random;
    for (int step = 0; step < 1000; ++step) {
        // Takes the middle of each of 1000 equal steps (0.0005, 0.0015 and so on), so a limit at a
        // whole thousandth falls between two samples and is measured exactly.
        random.scriptUniform({(step + 0.5) / 1000});
        chances[getOneSymbol(random, true)] += 0.001;
    }
    return chances;
}

/// Every column that a reel can show, with its chance.
std::vector<std::pair<Column, double>> allColumns()
{
    const Chances weight = weights();
    const auto below = [&](int above, int code) {
        // An empty is never followed by another, so below one the other codes share its chance:
        // each weight is divided by what is left without the empty.
        return above != EMPTY ? weight[code] : code == EMPTY ? 0 : weight[code] / (1 - weight[EMPTY]);
    };
    std::vector<std::pair<Column, double>> columns;
    for (int n = 0; n < 512; ++n) {
        // The three base-8 digits of n, each plus one, are the codes: 83 is 1, 2, 3 in base 8 and
        // gives the column 2, 3, 4.
        const Column column{n / 64 + 1, n / 8 % 8 + 1, n % 8 + 1};
        columns.emplace_back(column,
                             weight[column[0]] * below(column[0], column[1]) * below(column[1], column[2]));
    }
    return columns;
}

} // namespace

TEST(ClassicOutcome, PaysLines)
{
    // A 7 stands in for another code, so 7, 2, 7 pays the 7 of three 2s. A mix of 5 and 6 has its
    // own pay of 20, but not with a 7 among them.
    const std::vector<std::pair<Column, int>> atBetFive{
        {{1, 1, 1}, 5}, {{2, 2, 2}, 7},  {{4, 4, 4}, 12}, {{6, 6, 6}, 25}, {{7, 7, 7}, 35},
        {{7, 2, 7}, 7}, {{7, 7, 4}, 12}, {{5, 6, 5}, 20}, {{5, 5, 5}, 15}, {{5, 7, 6}, 0},
        {{1, 7, 8}, 0}, {{3, 3, 1}, 0},  {{8, 8, 8}, 0},  {{7, 7, 8}, 0}};
    for (const auto& [codes, pay] : atBetFive)
        EXPECT_EQ(linePay(codes, 5), pay) << testing::PrintToString(codes);

    // Both diagonals pass through the 7 in the centre: 1, 7, 1 pays 10 and 3, 7, 3 pays 20.
    EXPECT_EQ(winningLines({{{1, 2, 3}, {4, 7, 5}, {3, 6, 1}}}, 10),
              (std::vector<LineWin>{{3, 10}, {4, 20}}));
}

TEST(ClassicOutcome, DrawsTheStripsFirstAndRedrawsAnEmptyBelowAnEmpty)
{
    ScriptedRandom random;
    random.scriptUniform(std::vector(36, 0.999));
    // Each group fills one column. In the first, 0.0 gives an empty, 0.1 and 0.05 would give
    // another below it and are drawn over, 0.8 gives the 1 and 0.11 the last empty.
    random.scriptUniform({0.0, 0.1, 0.05, 0.8, 0.11, /**/ 0.12, 0.0, 0.0, 0.5, /**/ 0.2, 0.3, 0.4});

    const Draw draw = generateSymbols(random);

    EXPECT_THAT(draw.strips, testing::Each(testing::Each(SEVEN)));
    EXPECT_EQ(draw.outcome, (Outcome{{{8, 1, 8}, {7, 8, 3}, {6, 5, 4}}}));
}

TEST(ClassicOutcome, ReturnsWhatTheModelSays)
{
    // A line takes one cell from each reel and the reels are independent, so the chance of a code
    // on each row is enough, although cells within a reel depend on each other.
    std::array<Chances, ROW_COUNT> onRow{};
    for (const auto& [column, chance] : allColumns()) {
        for (int row = 0; row < ROW_COUNT; ++row)
            onRow[row][column[row]] += chance;
    }
    for (const auto& [bet, percent] : {std::pair{1, 93.707}, {10, 101.874}}) {
        double paid = 0;
        for (const auto& rows : PAYLINE_SYMBOL_POSITIONS) {
            // Here the columns serve only as a list of all 512 triples of codes, so their own
            // chance is left out.
            for (const auto& [codes, unused] : allColumns())
                paid += linePay(codes, bet) * onRow[rows[0]][codes[0]] * onRow[rows[1]][codes[1]] *
                        onRow[rows[2]][codes[2]];
        }
        EXPECT_NEAR(100 * paid / bet, percent, 0.0005) << "at bet " << bet;
    }
}

TEST(ClassicOutcome, WinsAsOftenAsTheModelSays)
{
    const auto columns = allColumns();
    // Bit c of completing[a][b] is set if a, b, c wins; for 7, 7 bit 4 is set and bit 8 is not.
    unsigned completing[EMPTY + 1][EMPTY + 1]{};
    for (const auto& [codes, unused] : columns)
        completing[codes[0]][codes[1]] |= unsigned(linePay(codes, 1) > 0) << codes[2];

    // The first two reels matter only through the codes that would win on each row of the third.
    std::map<unsigned, double> chanceOfNeeds;
    // Many pairs of reels share the same needs, so grouping them avoids going through 512 cubed
    // combinations.
    for (const auto& [first, firstChance] : columns) {
        for (const auto& [second, secondChance] : columns) {
            unsigned needs = 0;
            for (const auto& rows : PAYLINE_SYMBOL_POSITIONS)
                needs |= completing[first[rows[0]]][second[rows[1]]] << 9 * rows[2];
            chanceOfNeeds[needs] += firstChance * secondChance;
        }
    }
    double wins = 0;
    for (const auto& [third, thirdChance] : columns) {
        // Nine bits for each row, laid out as in needs: the column 2, 3, 4 sets bits 2, 12 and 22.
        // One common bit is enough for a win, so a spin with several winning lines counts once.
        const unsigned shows = 1U << third[0] | 1U << (9 + third[1]) | 1U << (18 + third[2]);
        for (const auto& [needs, chance] : chanceOfNeeds)
            wins += needs & shows ? chance * thirdChance : 0;
    }
    EXPECT_NEAR(100 * wins, 33.799, 0.0005);
}
