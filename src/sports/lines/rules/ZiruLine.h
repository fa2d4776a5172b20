#pragma once

#include "Utils/Json.h"
#include "platform/Numbers.h"
#include "sports/lines/rules/Periods.h"
#include "sports/lines/rules/Pick.h"

#include <QDateTime>

namespace sports {

/// One game with the prices of one period. A price of 0 is not on offer.
struct ZiruLine {
    QString eventID;
    double SportID = 0;
    QString SportName;
    double LeagueID = 0;
    /// A second key by which a selection may name the league.
    QString LeagueVal;
    QString LeagueName;
    QString Period = WHOLE_GAME;
    /// Every period that the game offers.
    QStringList periods;

    /// As the server knows the teams, as the user sees them, and their ids.
    QString homeName, awayName;
    QString homeLabel, awayLabel;
    QString homeTeam = "0", awayTeam = "0";

    double homeMoney = 0, awayMoney = 0, drawMoney = 0;
    double homeSpread = 0, homePrice = 0, awaySpread = 0, awayPrice = 0;
    double total = 0, over = 0, under = 0;

    /// As received; it goes back with a wager.
    QString origDateTime;
    QString date, time;
    /// The server's Eastern-time text, for display.
    QString dateTime;
    double utc = NOT_A_NUMBER;
    /// The start on this device's clock. Invalid when the server did not say.
    QDateTime realDate;

    /// Reads one of a reply's `games`, fetched at that moment. The league's name is left to the caller.
    static ZiruLine fromJson(const Json& game, const QString& period, const QDateTime& fetched);
    bool getValidity() const;
    /// Takes "2016-09-10T20:30:00" and two more characters. Without a "T" the line becomes invalid.
    void setDateTime(const QString& text);

    /// Home, away, draw.
    std::array<double, 3> getMoneyLine() const { return {homeMoney, awayMoney, drawMoney}; }
    /// Home spread and price, away spread and price.
    std::array<double, 4> getPointSpread() const { return {homeSpread, homePrice, awaySpread, awayPrice}; }
    /// Total, over price, under price.
    std::array<double, 3> getOverUnder() const { return {total, over, under}; }

    Offer offer(Pick pick) const;
    /// The over and the under share their points, so change a copy for each wager.
    void setOffer(Pick pick, Offer offer);
    bool isOffered(Pick pick) const;

    bool hasActivePeriod(const QString& code) const { return periods.contains(code); }
    void delActivePeriod(const QString& code) { periods.removeAll(code); }
    bool hasStarted(const QDateTime& now) const { return realDate.isValid() && realDate < now; }

    /// For the debug log.
    QString toString() const;
};

} // namespace sports
