#pragma once

#include "games/kit/rules/PlayingCard.h"
#include "games/kit/rules/TableSettings.h"

#include <functional>

namespace baccarat {

/// The three bet places, in the order of `kit::Stakes`. Each is also a way for a coup to end.
enum Place { TIE, BANKER, PLAYER };

int cardValue(kit::PlayingCard card);

struct Hand {
    std::vector<kit::PlayingCard> cards;

    /// The total of the first `count` cards, 0 to 9.
    int valueOfFirst(size_t count) const;
    int bestHandValue() const { return valueOfFirst(cards.size()); }
};

struct Coup {
    Hand player;
    Hand banker;

    Place winner() const;
};

/// Draws both hands to their end by the punto banco tableau.
Coup playCoup(const std::function<kit::PlayingCard()>& draw);

enum class WinStatus { Win, Lost, Push };

struct Payment {
    WinStatus winStatus = WinStatus::Lost;
    /// What the house adds to a winning stake.
    double winnings = 0;
};

struct Settlement {
    std::array<Payment, 3> places;
    /// Winning and pushed stakes together with their winnings.
    double returned = 0;
};

Settlement settle(Place winner, const kit::Stakes& stakes);

} // namespace baccarat
