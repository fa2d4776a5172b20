/*
 * Builds one game's line from a reply and lets callers read or change its prices by pick.
 * fromJson() fills the prices, the names and the start, and getValidity() then tells whether the
 * figures are finite and the needed texts are there. The offer methods share one table that leads
 * from a pick to its fields, so a change of points or price has a single place to go through.
 */
#include "sports/lines/rules/ZiruLine.h"

#include "sports/lines/rules/Selections.h"

#include <algorithm>
#include <cmath>

namespace sports {
namespace {

// A century either way is as good as for ever, and keeps the arithmetic in range.
constexpr double FURTHEST_START_SECONDS = 3e9;

struct Fields {
    double ZiruLine::*points;
    double ZiruLine::*price;
};

// The rows stand in the order of Pick's values, since the table is indexed by pick. Money lines
// have no points, hence the null pointers, and the over and the under point at the same total.
constexpr PerPick<Fields> FIELDS{{{&ZiruLine::homeSpread, &ZiruLine::homePrice},
                                  {nullptr, &ZiruLine::homeMoney},
                                  {&ZiruLine::total, &ZiruLine::over},
                                  {&ZiruLine::awaySpread, &ZiruLine::awayPrice},
                                  {nullptr, &ZiruLine::awayMoney},
                                  {&ZiruLine::total, &ZiruLine::under},
                                  {nullptr, &ZiruLine::drawMoney}}};

void readPrices(ZiruLine& line, const Json& prices)
{
    line.homeMoney = prices["homeMoney"].number();
    line.awayMoney = prices["awayMoney"].number();
    // Many games have no draw, so a missing price becomes 0, which isOffered() takes as not on
    // offer. getValidity() leaves this figure out.
    line.drawMoney = prices["drawMoney"].numberOr(0);
    line.homeSpread = prices["homeSpread"].number();
    line.homePrice = prices["homePrice"].number();
    line.awaySpread = prices["awaySpread"].number();
    line.awayPrice = prices["awayPrice"].number();
    line.total = prices["totalPoints"].number();
    line.over = prices["overPrice"].number();
    line.under = prices["underPrice"].number();
}

void readTeams(ZiruLine& line, const Json& game)
{
    const auto label = [](const Json& translated, const QString& name) {
        return translated.text().isEmpty() ? name : translated.text();
    };
    line.homeName = game["homeTeam"].text();
    line.awayName = game["awayTeam"].text();
    // An empty translation falls back to the server's name. The untranslated name is kept apart
    // because a wager sends that one.
    line.homeLabel = label(game["homeTeamI18N"], line.homeName);
    line.awayLabel = label(game["awayTeamI18N"], line.awayName);
    line.homeTeam = game["homeTeamId"].text();
    line.awayTeam = game["awayTeamId"].text();
}

} // namespace

ZiruLine ZiruLine::fromJson(const Json& game, const QString& period, const QDateTime& fetched)
{
    ZiruLine line;
    line.eventID = game["id"].text();
    line.SportID = game["sId"].number();
    line.SportName = getSportNameFromID(game["sId"].text());
    line.LeagueID = game["lId"].number();
    line.LeagueVal = game["lValue"].text();
    line.Period = period;
    line.periods = game["lines"].value().toObject().keys();
    readPrices(line, game["lines"][period]);
    readTeams(line, game);

    line.dateTime = game["dateTime"].text();
    line.utc = game["uDate"].number();
    line.setDateTime(game["date"].text());
    // The start is counted from the moment of the fetch, so 90.5 seconds means 90,500 ms later and
    // a negative figure a game under way. NaN fails the comparison as well, and realDate then
    // stays invalid.
    if (const double seconds = game["seconds"].number(); std::abs(seconds) < FURTHEST_START_SECONDS)
        line.realDate = fetched.toUTC().addMSecs(toInteger(seconds * 1000));
    return line;
}

bool ZiruLine::getValidity() const
{
    // A price of 0 is finite and passes here; whether it can be played is for isOffered() to say.
    const auto numbers = {SportID,    LeagueID,  homeMoney, awayMoney, homeSpread, homePrice,
                          awaySpread, awayPrice, total,     over,      under};
    const auto texts = {eventID, homeName, awayName, date, time};
    return std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); }) &&
           std::ranges::none_of(texts, &QString::isEmpty);
}

void ZiruLine::setDateTime(const QString& text)
{
    origDateTime = text;
    // Cleared first, so that text without a "T" leaves both empty and getValidity() turns the line
    // down.
    date.clear();
    time.clear();
    QStringList halves = text.split('T');
    if (halves.size() < 2)
        return;

    const QStringList day = halves[0].split('-');
    date = day.value(1) + '/' + day.value(2) + '/' + day.value(0);

    // Takes off the two characters that follow the seconds, which would otherwise show in the
    // time.
    halves[1].chop(2);
    const QStringList clock = halves[1].split(':');
    const int hour = clock[0].toInt();
    // 20:30:00 becomes "8:30:00 PM". Hours up to 12 keep their own text, so "09" keeps its zero,
    // and 24 comes out as "12" with AM.
    time = (hour > 12 ? QString::number(hour - 12) : clock[0]) + ':' + clock.value(1) + ':' + clock.value(2) +
           (hour >= 12 && hour < 24 ? " PM" : " AM");
}

Offer ZiruLine::offer(Pick pick) const
{
    const auto [points, price] = FIELDS[pick];
    return {points ? this->*points : 0, this->*price};
}

void ZiruLine::setOffer(Pick pick, Offer offer)
{
    const auto [points, price] = FIELDS[pick];
    if (points)
        this->*points = offer.points;
    this->*price = offer.price;
}

bool ZiruLine::isOffered(Pick pick) const
{
    // A total of 0 is no offer even when it has a price, while a spread of 0 is a real one and is
    // not tested.
    return offer(pick).price != 0 && (kindOf(pick) != LineKind::Total || total != 0);
}

QString ZiruLine::toString() const
{
    QStringList prices;
    for (const double figure :
         {homeSpread, homePrice, awaySpread, awayPrice, homeMoney, awayMoney, drawMoney, total, over, under})
        prices << numberText(figure);
    // One arg() call fills all the places in a single pass, so a "%1" inside a team's name is not
    // filled in turn.
    return QString("[ZiruLine eventID=%1 %2 %3 at %4 %5 period=%6 prices=%7]")
        .arg(eventID, SportName, awayName, homeName, dateTime, Period, prices.join(','));
}

} // namespace sports
