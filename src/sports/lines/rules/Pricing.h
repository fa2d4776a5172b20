#pragma once

#include "Utils/Json.h"
#include "sports/lines/rules/Pick.h"

#include <vector>

namespace sports {

// Prices are American. Every figure is whole chips, rounded down in double precision, and the server expects
// the same to the last chip.

/// A stake on a favourite is the amount to win, and on an underdog the amount risked.
double calculateToWin(double price, double amount);
double calculateRisk(double price, double amount);

/// What can be had for a spread or a total: the offer itself, then half a point more for each 10 of price.
std::vector<Offer> boughtPoints(Pick pick, Offer offer);

/// A price of 0 counts for nothing.
double parlayWin(double risk, const std::vector<double>& prices);

struct TeaserType {
    QString sport;
    /// The code that goes with every leg.
    QString label;
    QString description;
    /// The exact number of legs.
    qint64 bets = 0;
    /// Whole points only.
    double teaserPoints = 0;
    /// Of the whole ticket. A teaser without a price cannot be played.
    double teaserPrice = 0;
    bool noTotal = false;

    static TeaserType fromJson(const Json& type);

    /// The offer moved in the bettor's favour, at the ticket's price.
    Offer tease(Pick pick, Offer offer) const;
    double win(double risk) const;
};

} // namespace sports
