/*
 * Holds the table of known bet types and works out how many columns of ticks each one needs.
 */
#include "horses/rules/BetTypes.h"

namespace horses {

BetType BetType::named(const QString& name)
{
    static const QString win = "A “Win” bet requires the selected horse to finish in first place.";
    static const QString place = " A “Place” to finish in either first or second place.";
    static const QString show = " A “Show” to finish first, second, or third place.";
    static const BetType known[] = {
        {"Win/Place/Show", win + place + show, {"Win", "Place", "Show"}},
        {"Win/Place", win + place, {"Win", "Place"}},
        {"Win/Show", win + show, {"Win", "Show"}},
        {"Exacta", "Pick the first two finishers in exact order of finish", {}, 2, 2, true},
        {"Trifecta", "Pick the first three finishers in exact order of finish", {}, 3, 3, true},
        {"Superfecta", "Pick the first four finishers in exact order of finish", {}, 4, 4, true},
        {"Quinella", "Pick the first two finishers in either order of finish", {}, 2, 1},
        {"Bracket", "Pick the first and second finishers by bracket-number in exact order", {}, 1, 2},
    };
    // The name must match exactly, including case. Any other name comes back with zero places and
    // columns, so callers need no null check.
    const auto* found = std::ranges::find(known, name, &BetType::name);
    return found == std::end(known) ? BetType{name, {}, {}} : *found;
}

// "Win/Place" has two columns, one per single. "Trifecta" has three, but one when boxed;
// "Quinella" is not boxable and keeps its one column under any key.
int BetType::columnCount(Key key) const
{
    if (!singles.isEmpty())
        return int(singles.size());
    return boxable && key == Key::Box ? 1 : columns;
}

} // namespace horses
