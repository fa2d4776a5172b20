/*
 * Checks how ticked runners become bets and how a ticket is validated, without the app. Columns of
 * runner numbers are turned into a selection over six runners at a stake of 20, which gives no
 * value when the selection is wrong and an empty list when there is nothing to bet. The
 * combinations are compared with a separate search through all finishes, then with exact texts,
 * and the last test covers the limits of a ticket.
 */
#include "horses/rules/Selection.h"

#include <random>

namespace horses {
namespace {

using Ticks = QList<QList<int>>;

/// Six runners, of which the last two share post 5.
HorsesRace sampleRace()
{
    HorsesRace race;
    for (quint32 number = 1; number <= 6; ++number)
        race.entries += HorsesEntry{
            .horseName = "Horse", .horseNumber = number, .pp = "0" + QString::number(std::min(number, 5U))};
    return race;
}

/// `columns` holds the numbers that are ticked in each.
std::optional<QList<HorseBet>> build(const QString& type, Key key, const Ticks& columns)
{
    // One bitset for each runner and one bit for each column: runner 3 in the second column sets
    // bit 1 of ticks[2].
    Selection selection{BetType::named(type), key, std::vector<std::bitset<4>>(6)};
    for (int column = 0; column < columns.size(); ++column) {
        for (const int number : columns[column])
            selection.ticks[number - 1].set(column);
    }
    return selection.bets({}, sampleRace(), 20);
}

/// Tries every finish of the six runners.
QStringList coveredFinishes(int places, Key key, const Ticks& columns)
{
    // With a key, the runners of the later columns may fill any place behind the first, so they
    // are pooled.
    QList<int> others;
    for (const QList<int>& column : columns.mid(1))
        others += column;
    QStringList finishes;
    std::array order{1, 2, 3, 4, 5, 6};
    do {
        QStringList finish;
        for (int place = 0; place < places; ++place) {
            // A box lets its one column fill any place. Otherwise the first place comes from
            // column 0, and the others from the pool or from their own column.
            const bool first = place == 0 || key == Key::Box;
            if ((first ? columns[0] : key == Key::Keyed ? others : columns[place]).contains(order[place]))
                finish += QString::number(order[place]);
        }
        if (finish.size() == places)
            finishes += finish.join('-');
    } while (std::ranges::next_permutation(order).found);
    // Orders that differ below the counted places give the same finish, 24 times over for an
    // Exacta. The permutations come in rising order, so the list is already sorted.
    finishes.removeDuplicates();
    return finishes;
}

TEST(HorseRules, CombinationsAgreeWithEveryPossibleFinish)
{
    std::mt19937 random(9);
    for (const char* name : {"Exacta", "Trifecta", "Superfecta"}) {
        const BetType type = BetType::named(name);
        for (const Key key : {Key::Straight, Key::Box, Key::Keyed}) {
            for (int round = 0; round < 12; ++round) {
                Ticks columns(type.columnCount(key));
                for (QList<int>& column : columns) {
                    // A mask from 1 to 63 leaves no column empty, and the fixed seed repeats the
                    // same rounds in each run.
                    const auto mask = 1 + random() % 63;
                    for (int number = 1; number <= 6; ++number) {
                        if (mask >> (number - 1) & 1)
                            column += number;
                    }
                }
                QStringList counted;
                // A wrong selection counts as no combinations, and the search must then find none
                // either.
                for (const HorseBet& bet : build(name, key, columns).value_or(QList<HorseBet>())) {
                    counted = bet.getCombosForDatabase().split('|', Qt::SkipEmptyParts);
                    EXPECT_EQ(bet.risk(), 20.0 * double(counted.size()));
                }
                counted.sort();
                EXPECT_EQ(counted, coveredFinishes(type.places, key, columns)) << name << int(key) << round;
            }
        }
    }
}

TEST(HorseRules, TicksBecomeWordedBets)
{
    using enum Key;
    // The expected text joins type, selection and combinations; "wrong" stands for a refused
    // selection and an empty text for no bets. In the keyed Trifecta runner 3 is ticked twice but
    // listed once, which gives 3 * 2 = 6 combinations. The Trifecta with 1 alone in second and
    // third is accepted although no finish can fit it.
    const struct {
        const char* type;
        Key key;
        Ticks columns;
        const char* expected;
    } cases[] = {
        {"Win/Place/Show",
         Straight,
         {{2}, {1}, {2}},
         "Place; 1st or 2nd - 1 Horse; 1 / Win; 1st - 2 Horse; 2 / Show; 1st or 2nd or 3rd - 2 Horse; 2"},
        {"Win/Show", Straight, {{}, {4}}, "Show; 1st or 2nd or 3rd - 4 Horse; 4"},
        {"Win/Place", Straight, {}, ""},
        {"Quinella", Straight, {{1, 2, 3, 4}}, "Quinella; 1st [1,2,3,4]; 1-2|1-3|1-4|2-3|2-4|3-4"},
        {"Quinella", Straight, {{1}}, "wrong"},
        {"Exacta", Box, {{3, 5, 6}}, "Exacta BOX; 1st [3, 5, 6]; 3-5|3-6|5-3|5-6|6-3|6-5"},
        {"Exacta", Box, {{3}}, "wrong"},
        {"Exacta", Box, {}, ""},
        {"Exacta", Straight, {}, "wrong"},
        {"Exacta", Straight, {{1}, {1}}, "wrong"},
        {"Trifecta", Straight, {{1, 2}, {}, {3}}, "wrong"},
        {"Trifecta", Straight, {{1, 2, 3}, {1}, {1}}, "Trifecta; 1st [1, 2, 3] - 2nd [1] - 3rd [1]; "},
        {"Trifecta",
         Keyed,
         {{1}, {3, 4}, {2, 3}},
         "Trifecta BOX WITH KEY; 1st [1] - 2nd [3, 4, 2]; 1-3-4|1-3-2|1-4-3|1-4-2|1-2-3|1-2-4"},
        {"Bracket", Straight, {{5}, {5}}, "Bracket; 1st [05] - 2nd [05]; 5-05"},
        {"Pick Six", Straight, {{1}}, ""},
    };
    for (const auto& [type, key, columns, expected] : cases) {
        const auto bets = build(type, key, columns);
        QStringList texts;
        for (const HorseBet& bet : bets.value_or(QList<HorseBet>()))
            texts += bet.getBetType() + "; " + bet.getSelectionValue() + "; " +
                     bet.form()["bet_combos"].toString();
        EXPECT_EQ(bets ? texts.join(" / ") : "wrong", expected) << type;
    }
}

TEST(HorseRules, ATicketIsCheckedBetByBetAndThenAsAWhole)
{
    using enum TicketFault;
    // The limits are inclusive: a stake may equal the minimum of 20 or the maximum of 500, and the
    // total may equal the chips.
    EXPECT_EQ(validateBets({20, 500}, 520, 500), None);
    EXPECT_EQ(validateBets({20, 500}, 519.5, {}), NotEnoughChips);
    // The first faulty bet decides, ahead of the total: even with no chips the answer is TooSmall.
    EXPECT_EQ(validateBets({19, 501}, 0, 500), TooSmall);
    EXPECT_EQ(validateBets({501, 19}, 0, 500), TooLarge);
    // This is 2^32 + 20, which would pass as 20 if the stake were cut to 32 bits.
    EXPECT_EQ(validateBets({4'294'967'316.0}, 1000, {}), NotEnoughChips);
}

} // namespace
} // namespace horses
