/*
 * Turns a pick on a game into a wager. The bet is a copy of the line, so its prices come from the
 * line's own offer methods; findToWin() and findRisk() store the chips at the pick's price and at
 * the opposite one. The request, the two friends' sides and the texts of a list row are then made
 * from those fields. Changing the offer afterwards does not refresh the stored chips, so work them
 * out again.
 */
#include "sports/lines/rules/ZiruLineBet.h"

namespace sports {
namespace {

const char* kindName(BetKind kind)
{
    // BetKind counts from 1 and the array from 0. A new kind needs its name at the matching place.
    return std::array{"Straight", "Parlay", "Teaser"}[int(kind) - 1];
}

QString pickText(const ZiruLineBet& bet)
{
    const Offer offer = bet.offer(bet.pick);
    const QString price = signedText(offer.price);
    switch (kindOf(bet.pick)) {
    case LineKind::Spread:
        // A teaser's price belongs to the whole ticket, so its leg shows the points alone.
        return "Spread " + signedText(offer.points) + (bet.BetType == BetKind::Teaser ? "" : ' ' + price);
    case LineKind::Total:
        return (bet.pick == OUHome ? "OVER " : "UNDER ") + numberText(offer.points) + ' ' + price;
    case LineKind::MoneyLine: break;
    }
    return "Money Line " + price;
}

} // namespace

ZiruLineBet::ZiruLineBet(double amount, BetKind kind, Pick pick, const ZiruLine& line)
    : ZiruLine(line)
    , BetAmount(amount)
    , BetType(kind)
    , pick(pick)
{
}

void ZiruLineBet::findToWin()
{
    ToWin = calculateToWin(oddsValue(), BetAmount);
    OToWin = calculateToWin(oppValue(), BetAmount);
}

void ZiruLineBet::findRisk()
{
    const auto riskAt = [this](double price, double win) {
        const double risk = calculateRisk(price, BetAmount);
        // At even money both figures agree: 100 chips at +100 win 100, so the risk becomes 101.
        // The win passed in must already be worked out, as -1 would match no risk.
        return risk == win ? risk + 1 : risk;
    };
    Risk = riskAt(oddsValue(), ToWin);
    ORisk = riskAt(oppValue(), OToWin);
}

std::array<QString, 2> ZiruLineBet::getSides() const
{
    const auto terms = [this](Side side) {
        // The bettor's side keeps the pick itself and the friend gets the opposite one, each with
        // its own price.
        const Pick own = sideOf(pick) == side ? pick : opposite(pick);
        // The points come from the pick on both sides, because it may have been changed alone.
        // With the home side moved from -3.5 to -3, the away side reads +3 though the line's
        // awaySpread still says 3.5.
        const double points = offer(pick).points;
        const double price = offer(own).price;
        if (kindOf(pick) == LineKind::Total)
            return (side == Side::Home ? "O" : "U") + numberText(points) + ' ' + numberText(price);
        // Points bought for one side are given by the other.
        return offerText(own, {own == pick ? points : -points, price});
    };
    return {homeName + ' ' + terms(Side::Home), awayName + ' ' + terms(Side::Away)};
}

QString ZiruLineBet::toString() const
{
    const Offer taken = offer(pick);
    return QString("[ZiruLineBet eventID=%1 type=%2 line=%3 side=%4 points=%5 price=%6 amount=%7 risk=%8 "
                   "win=%9]")
        .arg(eventID, kindName(BetType), getWagerType(), getSide(), numberText(taken.points),
             numberText(taken.price), numberText(BetAmount), numberText(Risk), numberText(ToWin));
}

QJsonObject ZiruLineBet::form() const
{
    // Risk and ToWin go out as stored, -1 included, unlike getRisk() and getToWin(), so both must
    // have been worked out before this is called.
    QJsonObject fields{{"bet_type", kindName(BetType)},
                       {"event_id", eventID},
                       {"time", origDateTime},
                       {"period", Period},
                       {"sport", SportName},
                       {"sport_id", SportID},
                       {"league", LeagueName},
                       {"league_id", LeagueID},
                       {"home_team", homeName},
                       {"home_team_id", homeTeam},
                       {"away_team", awayName},
                       {"away_team_id", awayTeam},
                       {"side", getSide()},
                       {"risk", Risk},
                       {"to_win", ToWin},
                       {"amount", BetAmount},
                       {"line", getWagerType()}};
    // Legs are sent one by one, and this id ties them to their ticket; a straight wager has none.
    if (BetType != BetKind::Straight)
        fields["ticket_id"] = TicketID;
    if (BetType == BetKind::Teaser)
        fields["bet_extra"] = Extra;

    switch (kindOf(pick)) {
    case LineKind::Spread:
        fields["spread"] = offer(pick).points;
        fields["psprice"] = offer(pick).price;
        break;
    case LineKind::MoneyLine:
        fields["money_line"] = pick == MLHome ? homeMoney : awayMoney;
        fields["draw_money"] = drawMoney;
        break;
    case LineKind::Total:
        // Both prices go along whichever was picked; "side" tells the over from the under.
        fields["total"] = total;
        fields["over"] = over;
        fields["under"] = under;
        break;
    }
    return fields;
}

BetTexts describe(const ZiruLineBet& bet, int number, const QString& periodName)
{
    // Indexed by Side, so the order must stay home, away, draw.
    const QString team = std::array<QString, 3>{bet.homeLabel, bet.awayLabel, "DRAW"}[int(sideOf(bet.pick))];
    // The number is filled in before the league's name is joined on, so a percent sign in that
    // name is left alone.
    return {.Headline = bet.homeLabel + " vs. " + bet.awayLabel,
            .SportText = QString("Select #%1: ").arg(number) + bet.LeagueName + ' ' + bet.SportName,
            .TeamText = team + ' ' + bet.dateTime,
            .BetText = pickText(bet) + " for " + periodName,
            .RiskText = QString("Risking %1 to Win %2 Chips").arg(bet.getRisk()).arg(bet.getToWin())};
}

} // namespace sports
