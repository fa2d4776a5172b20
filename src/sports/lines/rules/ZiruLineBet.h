#pragma once

#include "sports/lines/rules/Pricing.h"
#include "sports/lines/rules/ZiruLine.h"

namespace sports {

enum class BetKind { Straight = 1, Parlay = 2, Teaser = 3 };

/// A pick on a game: a straight wager, or a leg of a ticket. It keeps the prices of the moment it was made.
struct ZiruLineBet : ZiruLine {
    ZiruLineBet(double amount, BetKind kind, Pick pick, const ZiruLine& line);

    double BetAmount;
    BetKind BetType;
    Pick pick;
    /// -1 until they are worked out. A leg carries the figures of its whole ticket.
    double Risk = -1, ToWin = -1;
    /// The same for the opposite side at the same stake.
    double ORisk = -1, OToWin = -1;
    QString TicketID;
    /// The teaser's code.
    QString Extra;

    /// Run findToWin() first: findRisk() adds a chip to a risk that equals its win.
    void findToWin();
    void findRisk();

    qint64 getBetAmount() const { return toInteger(BetAmount); }
    /// These four are 0 until they are worked out.
    qint64 getRisk() const { return known(Risk); }
    qint64 getToWin() const { return known(ToWin); }
    qint64 getORisk() const { return known(ORisk); }
    qint64 getOToWin() const { return known(OToWin); }
    double oddsValue() const { return offer(pick).price; }
    double oppValue() const { return offer(opposite(pick)).price; }
    QString getWagerType() const { return codeOf(kindOf(pick)); }
    QString getSide() const { return codeOf(sideOf(pick)); }

    /// The home side and the away side as two friends would take them: "Otters -3.5 -110".
    std::array<QString, 2> getSides() const;
    /// The fields of the request, but for the room and the mode.
    QJsonObject form() const;
    /// For the debug log.
    QString toString() const;

private:
    static qint64 known(double figure) { return figure == -1 ? 0 : toInteger(figure); }
};

using BetList = std::vector<ZiruLineBet>;

/// The lines of one row of a bet list.
struct BetTexts {
    QString Headline, SportText, TeamText, BetText, RiskText;
};

/// `number` counts from 1.
BetTexts describe(const ZiruLineBet& bet, int number, const QString& periodName);

} // namespace sports
