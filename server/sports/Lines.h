#pragma once

#include "server/core/Context.h"
#include "server/world/Games.h"

namespace server {

enum class Market { Spread = 1, MoneyLine = 2, Total = 3 };
/// On a total, Home is the over and Away the under.
enum class Side { Home = 1, Away = 2, Draw = 3 };

/// Points at an American price. A price of 0 means that it is not on offer.
struct Offer {
    double points = 0;
    int price = 0;

    bool operator==(const Offer&) const = default;
};

/// The prices of one period of one game.
struct Line {
    Offer homeSpread;
    Offer awaySpread;
    double total = 0;
    int overPrice = 0;
    int underPrice = 0;
    int homeMoney = 0;
    int awayMoney = 0;
    int drawMoney = 0;

    Offer offer(Market market, Side side) const;
};

/// How far ahead games are on the board.
inline constexpr Seconds boardHorizon = 90min;

/// Priced from the forecast, with the house's margin. It never moves.
Line houseLine(const Game& game, const Period& period);

/// The line that the players of `room` (0 for none) are shown and that their wagers are checked against.
/// None before the game is on the board and once the period has begun.
std::optional<Line> openLine(Context& context, const Game& game, const Period& period, Id room);

/// `offer`, followed by what buying half points makes of it where the sport allows that.
std::vector<Offer> boughtOffers(Offer offer, Sport sport, Market market, Side side);
/// `offer` moved by `points` in the player's favour.
double movedPoints(Offer offer, Market market, Side side, double points);

} // namespace server
