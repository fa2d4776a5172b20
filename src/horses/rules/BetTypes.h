#pragma once

#include <QStringList>

namespace horses {

/// How an exotic selection is read.
enum class Key { Straight, Box, Keyed };

/// What one tab of a race offers.
struct BetType {
    /// As the server lists it.
    QString name;
    QString description;
    /// The wager that each column makes by itself: "Win", "Place" or "Show". None for an exotic.
    QStringList singles;
    /// How many different values an exotic selection needs.
    int places = 0;
    /// Of an exotic that is not boxed.
    int columns = 0;
    bool boxable = false;

    /// One that is not known has no description and no columns.
    static BetType named(const QString& name);

    bool isBracket() const { return name == "Bracket"; }
    int columnCount(Key key) const;
};

} // namespace horses
