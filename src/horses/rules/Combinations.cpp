/*
 * Turns ticked values into the separate combinations that a bet covers, by recursion for one pool
 * of values and by a column-wise product for several.
 */
#include "horses/rules/Combinations.h"

namespace horses {
namespace {

/// Appends every way to finish `chosen` with `taking` more of the elements.
void extend(Combos& result, const QStringList& chosen, const QStringList& elements, int taking, bool ordered)
{
    // From 1, 2, 3 taking two, the ordered form gives 1-2, 1-3, 2-1, 2-3, 3-1, 3-2 and the
    // unordered one 1-2, 1-3, 2-3, as it only looks at later elements. Too few elements give
    // nothing.
    for (qsizetype index = 0; index < elements.size(); ++index) {
        QStringList longer;
        longer.reserve(chosen.size() + 1);
        longer << chosen << elements[index];
        if (taking == 1) {
            result.append(std::move(longer));
            continue;
        }
        const QStringList later = elements.mid(index + 1);
        extend(result, longer, ordered ? elements.first(index) + later : later, taking - 1, ordered);
    }
}

} // namespace

Combos getCombos(const QStringList& elements, int taking, bool ordered)
{
    Combos result;
    // The recursion ends at 1, so a count of zero or less must not enter it.
    if (taking > 0)
        extend(result, {}, elements, taking, ordered);
    return result;
}

Combos getPermutationsWithoutRepetitionFrom(const QStringList& elements, int taking)
{
    return getCombos(elements, taking, true);
}

Combos getCombinationsWithoutRepetitionFrom(const QStringList& elements, int taking)
{
    return getCombos(elements, taking, false);
}

Combos keyedCombos(const QStringList& keys, const QStringList& others, int places)
{
    // The key takes the first place, hence one fewer here. With a single place there are no
    // arrangements and so no result.
    const Combos arrangements = getPermutationsWithoutRepetitionFrom(others, places - 1);
    Combos result;
    for (const QString& key : keys) {
        for (const QStringList& arrangement : arrangements) {
            if (!arrangement.contains(key))
                result.append(QStringList(key) + arrangement);
        }
    }
    return result;
}

Combos columnCombos(const QList<QStringList>& columns, bool repeats)
{
    // Starts from one empty combination for the first column to extend. Columns 1, 2 and 2, 3 give
    // 1-2, 1-3, 2-3, and also 2-2 with repeats; an empty column leaves no result.
    Combos result(1);
    for (const QStringList& column : columns) {
        for (const QStringList& chosen : std::exchange(result, {})) {
            for (const QString& value : column) {
                if (repeats || !chosen.contains(value))
                    result.append(chosen + QStringList(value));
            }
        }
    }
    return result;
}

} // namespace horses
