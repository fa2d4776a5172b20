#pragma once

#include "sports/lines/rules/ZiruLineBet.h"

namespace sports {

/// A row of the lines list, with whatever the user has typed, bought or ticked in it.
struct BoardRow {
    enum class Kind { League, NoResults, Game };

    Kind kind = Kind::Game;
    /// Of the league.
    QString title;
    ZiruLine line;
    PerPick<double> stakes{};
    /// How many half points were bought.
    PerPick<int> bought{};
    PerPick<bool> ticks{};

    bool isGame() const { return kind == Kind::Game; }
    bool hasDraw() const { return line.drawMoney != 0; }
    int pickCount() const;
    /// The user has agreed to these very prices, so newer ones must not replace them.
    bool holdsPrices() const;

    /// The points and price that the row shows.
    Offer offer(Pick pick) const;
    /// A wager on the pick at that offer.
    ZiruLineBet bet(BetKind betKind, Pick pick, Offer at) const;
};

} // namespace sports
