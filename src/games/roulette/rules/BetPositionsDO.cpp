/*
 * Builds the table of bet places once, on first use, and answers lookups from it. Places on lines
 * and crossings get their names from a counter, so the order of the calls in layOut() decides
 * which touch area covers which numbers. What a place pays follows from how many numbers it
 * covers.
 */
#include "games/roulette/rules/BetPositionsDO.h"

#include "games/roulette/rules/Wheel.h"

#include <QHash>

#include <algorithm>

namespace roulette {

namespace {

// Both ends are included: range(1, 36, 3) gives the twelve numbers 1, 4 and so on to 34.
QStringList range(int first, int last, int step = 1)
{
    QStringList numbers;
    for (int number = first; number <= last; number += step)
        numbers << QString::number(number);
    return numbers;
}

/// Collects the places, numbering those on lines and crossings within their family.
struct Layout {
    void add(const QString& family, const QStringList& numbers)
    {
        // A family's counter starts at 0 and is raised first, so its first place is number 1, as
        // in hLine1Placer.
        places.push_back({family + QString::number(++counts[family]) + "Placer", numbers});
    }

    /// The shape, given by its numbers at the zeros' end, at each street where it fits.
    void addAlong(const QString& family, const std::vector<int>& shape)
    {
        // The last number of the shape must be its largest, as it alone is checked against 36. {3,
        // 6} fits 11 times, up to 33 and 36, while {2, 3} fits 12 times.
        for (int shift = 0; shape.back() + shift <= 36; shift += 3) {
            QStringList numbers;
            for (const int number : shape)
                numbers << QString::number(number + shift);
            add(family, numbers);
        }
    }

    void addBlock(const QString& name, const QStringList& numbers)
    {
        places.push_back({"block_" + name, numbers});
    }

    std::vector<BetPlace> places;
    QHash<QString, int> counts;
};

std::vector<BetPlace> layOut()
{
    Layout layout;
    for (const QString& number : range(1, 36) + QStringList{"0", "00"})
        layout.places.push_back({BetPositionsDO::singleName(number), {number}});

    // Each column's pairs follow its pairs with the zeros. 00 and 3 make hLine1, the rest of that
    // column runs to hLine12, and 00 and 2 make hLine13. Swapping two calls would give the names
    // to other numbers.
    layout.add("hLine", {"00", "3"});
    layout.addAlong("hLine", {3, 6});
    layout.add("hLine", {"00", "2"});
    layout.add("hLine", {"0", "2"});
    layout.addAlong("hLine", {2, 5});
    layout.add("hLine", {"0", "1"});
    layout.addAlong("hLine", {1, 4});

    // These take vLine1 to vLine12, the two zeros take vLine13, and the last column pairs run to
    // vLine25.
    layout.addAlong("vLine", {2, 3});
    layout.add("vLine", {"0", "00"});
    layout.addAlong("vLine", {1, 2});

    // The corners and the threes at the zeros share one count, up to cross25.
    layout.add("cross", {"00", "2", "3"});
    layout.addAlong("cross", {2, 3, 5, 6});
    layout.add("cross", {"0", "00", "2"});
    layout.add("cross", {"0", "1", "2"});
    layout.addAlong("cross", {1, 2, 4, 5});

    // Blocks are named outright, so their order does not affect any name.
    for (const int column : {1, 2, 3})
        layout.addBlock("2to1_" + QString::number(column), range(column, 36, 3));
    layout.addBlock("first12", range(1, 12));
    layout.addBlock("second12", range(13, 24));
    layout.addBlock("third12", range(25, 36));
    layout.addBlock("1to18", range(1, 18));
    layout.addBlock("19to36", range(19, 36));
    layout.addBlock("even", range(2, 36, 2));
    layout.addBlock("odd", range(1, 35, 2));
    layout.addBlock("red", RED_NUMBERS);
    layout.addBlock("black", BLACK_NUMBERS);

    // The counters go on from above: this is cross26, the double streets are cross27 to cross37,
    // and the single streets below are vLine26 to vLine37. Moving these lines up would rename the
    // places after them.
    layout.add("cross", {"0", "00", "1", "2", "3"});
    layout.addAlong("cross", {1, 2, 3, 4, 5, 6});
    layout.addAlong("vLine", {1, 2, 3});
    return layout.places;
}

} // namespace

int BetPlace::payout() const
{
    return BetPositionsDO::getPayoutNr(int(numbersToBet.size()));
}

const std::vector<BetPlace>& BetPositionsDO::betPlaces()
{
    // The list is never changed after it is built, so references to its places stay valid until
    // the program ends.
    static const std::vector<BetPlace> places = layOut();
    return places;
}

const BetPlace& BetPositionsDO::place(const QString& name)
{
    const auto& places = betPlaces();
    // An unknown name gives an index equal to the size, for which at() throws std::out_of_range.
    return places.at(std::ranges::find(places, name, &BetPlace::name) - places.begin());
}

QString BetPositionsDO::singleName(const QString& number)
{
    return "nr" + number + "Placer";
}

int BetPositionsDO::getPayoutNr(int count)
{
    // Except for five numbers, the odds are 36 / count - 1, so a pair pays 17. Five numbers pay 6,
    // where that formula would give 6.2.
    static const QHash<int, int> PAYOUTS{{1, 35}, {2, 17}, {3, 11}, {4, 8}, {5, 6}, {6, 5}, {12, 2}, {18, 1}};
    return PAYOUTS.value(count);
}

} // namespace roulette
