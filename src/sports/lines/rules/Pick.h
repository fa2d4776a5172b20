#pragma once

#include <QString>

#include <array>

namespace sports {

enum class LineKind { Spread = 1, MoneyLine = 2, Total = 3 };

/// On a total, Home is the over and Away the under.
enum class Side { Home, Away, Draw };

/// What can be bet on in one game, in the order in which wagers are made from a row.
enum Pick { PSHome, MLHome, OUHome, PSAway, MLAway, OUAway, MLDraw };
inline constexpr std::array ALL_PICKS{PSHome, MLHome, OUHome, PSAway, MLAway, OUAway, MLDraw};

template <typename T>
using PerPick = std::array<T, ALL_PICKS.size()>;

/// What a pick is offered at: a spread or a total (0 for a money line), and an American price.
struct Offer {
    double points = 0;
    double price = 0;

    bool operator==(const Offer&) const = default;
};

LineKind kindOf(Pick pick);
Side sideOf(Pick pick);
/// The other side of the same line. The draw is its own.
Pick opposite(Pick pick);
/// A ticket takes at most one side and one total of a game.
bool excludes(Pick one, Pick other);

/// "PSHome": the name of the pick's cell in a row.
QString nameOf(Pick pick);
/// "PS", "ML" or "OU".
QString codeOf(LineKind kind);
/// "HOME", "AWAY" or "DRAW".
QString codeOf(Side side);

/// With a "+" above 0.
QString signedText(double value);
/// "-3.5", or "O 47.5". Empty for a money line.
QString pointsText(Pick pick, double points);
/// "-3.5 -110", "+150" or "U 47.5 -110".
QString offerText(Pick pick, Offer offer);

} // namespace sports
