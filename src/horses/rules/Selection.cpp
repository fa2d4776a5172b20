/*
 * Turns the ticks on a race card into bets, and checks the risks of bets against the limits and
 * the balance. For single horses each tick becomes a bet of its own; for an exotic the ticks are
 * gathered into columns, joined into one selection text and handed to a single HorseBet, which
 * works out the combinations.
 */
#include "horses/rules/Selection.h"

namespace horses {
namespace {

// Needs a row of ticks for each runner, since at() throws when one is missing. In a bracket type
// two runners with post position "1" both give "1", which is then kept once.
QList<QStringList> tickedColumns(const Selection& selection, const QList<HorsesEntry>& entries)
{
    QList<QStringList> columns(selection.type.columnCount(selection.key));
    for (qsizetype column = 0; column < columns.size(); ++column) {
        for (qsizetype row = 0; row < entries.size(); ++row) {
            const HorsesEntry& entry = entries[row];
            if (selection.ticks.at(row)[column])
                columns[column] += selection.type.isBracket() ? entry.pp : QString::number(entry.horseNumber);
        }
        columns[column].removeDuplicates();
    }
    return columns;
}

QStringList distinctValues(const QList<QStringList>& columns)
{
    QStringList values;
    for (const QStringList& column : columns)
        values += column;
    values.removeDuplicates();
    return values;
}

// With a key, the first column stays and the others merge into one without duplicates: {1}, {2,3},
// {3,4} becomes "1|2,3,4".
QString selectionText(QList<QStringList> columns, Key key)
{
    if (key == Key::Keyed)
        columns = {columns[0], distinctValues(columns.mid(1))};
    QStringList parts;
    for (const QStringList& column : columns)
        parts += column.join(',');
    return parts.join('|');
}

} // namespace

std::optional<QList<HorseBet>> Selection::bets(const HorsesTrack& track, const HorsesRace& race,
                                               double stake) const
{
    QList<HorseBet> built;
    // The reference points into the list and holds only until the next bet is added.
    const auto add = [&](const QString& name, const QString& text) {
        HorseBet& bet = built.emplace_back(name, key, track, race);
        bet.setSelection(text);
        bet.setValue(stake);
    };

    // A type with no places stands for the single bets. A runner ticked in two columns gives two
    // bets.
    if (type.places == 0) {
        for (qsizetype row = 0; row < race.entries.size(); ++row) {
            const HorsesEntry& entry = race.entries[row];
            for (qsizetype column = 0; column < type.singles.size(); ++column) {
                if (ticks.at(row)[column])
                    add(type.singles[column], QString::number(entry.horseNumber) + '|' + entry.horseName);
            }
        }
        return built;
    }

    const QList<QStringList> columns = tickedColumns(*this, race.entries);
    // A lone empty column means nothing was ticked, which is an empty list and not a failure.
    if (columns.size() == 1 && columns[0].isEmpty())
        return built;
    // Filled columns are not enough: {1}, {1,2}, {2} name only two runners and cannot fill three
    // places.
    if (columns.contains(QStringList()) || distinctValues(columns).size() < type.places)
        return std::nullopt;
    add(type.name, selectionText(columns, key));
    return built;
}

// Both bounds are inclusive, so a risk of exactly MIN_BET or exactly the limit passes, as does a
// sum equal to the balance: 20 and 30 fit a balance of 50. Without a limit there is no upper
// bound. Where the limit lies below MIN_BET, a risk between the two counts as too large.
TicketFault validateBets(const QList<double>& risks, double balance, std::optional<double> gameLimit)
{
    double sum = 0;
    for (const double risk : risks) {
        if (gameLimit && risk > *gameLimit)
            return TicketFault::TooLarge;
        if (risk < MIN_BET)
            return TicketFault::TooSmall;
        sum += risk;
    }
    return sum > balance ? TicketFault::NotEnoughChips : TicketFault::None;
}

} // namespace horses
