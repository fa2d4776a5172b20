#pragma once

#include <QStringList>

namespace horses {

/// Each is a list of horse numbers or post positions, the winner's first.
using Combos = QList<QStringList>;

// All of these list their results in the order of the elements' positions.

Combos getPermutationsWithoutRepetitionFrom(const QStringList& elements, int taking);
Combos getCombinationsWithoutRepetitionFrom(const QStringList& elements, int taking);
Combos getCombos(const QStringList& elements, int taking, bool ordered);

/// Each key horse before each arrangement of the others that does not hold it.
Combos keyedCombos(const QStringList& keys, const QStringList& others, int places);
/// One value of each column; the same one for two places only if `repeats`.
Combos columnCombos(const QList<QStringList>& columns, bool repeats);

} // namespace horses
