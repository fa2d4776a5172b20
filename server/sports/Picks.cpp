/*
 * Carries a pick from the request to the database and back, and decides it. `readPick` builds one
 * from the form, `storePick` writes it and `picksOf` restores it through `toPick`. Grading then
 * asks `resultOf`, which needs only the score and the pick's own terms, while `text` words the
 * pick for display.
 */
#include "server/sports/Picks.h"

#include "server/core/Refusal.h"

namespace server {
namespace {

// In the order of the enumerations, which count from 1.
const QStringList marketCodes{"PS", "ML", "OU"};
const QStringList sideCodes{"HOME", "AWAY", "DRAW"};

// The limit holds in both directions and keeps the value within an int.
constexpr int longestPrice = 1'000'000;

template <typename Enum>
Enum readCode(const Form& form, const char* name, const QStringList& codes)
{
    // The position in the list plus 1 is the enumerator: "ML" is at 1 and becomes 2, MoneyLine. An
    // unknown code gives -1 and is refused.
    const qsizetype index = codes.indexOf(form.raw(name));
    if (index < 0)
        Form::reject(name);
    return Enum(index + 1);
}

Offer readOffer(const Form& form, Market market, Side side)
{
    // Market and side decide which fields are read, so a request need not fill in the others. A
    // money line has 0 points, just as in `Line::offer`, so that the two can be compared.
    const auto price = [&](const char* name) { return int(form.integer(name, -longestPrice, longestPrice)); };
    switch (market) {
    case Market::Spread: return {form.number("spread"), price("psprice")};
    case Market::MoneyLine: return {0, price(side == Side::Draw ? "draw_money" : "money_line")};
    case Market::Total: return {form.number("total"), price(side == Side::Home ? "over" : "under")};
    }
    return {};
}

QString signedText(double number)
{
    // `QString::number` writes the minus itself, so only a plus has to be added: 3.5 becomes
    // "+3.5", and 0 stays bare.
    return (number > 0 ? "+" : "") + QString::number(number);
}

Pick toPick(const Row& row)
{
    // A stored pick's game must still be found, since value() throws when it is not.
    const Game game = findGame(row.id("game_id")).value();
    return {game,
            findPeriod(game.league->sport, row.text("period")),
            row.as<Market>("market"),
            row.as<Side>("side"),
            {row.real("points"), row.as<int>("price")}};
}

} // namespace

Result Pick::resultOf(Score score) const
{
    const int lead = score.home - score.away;
    if (side == Side::Draw)
        return lead == 0 ? Result::Won : Result::Lost;
    // Where the draw could have been picked, it beats both teams.
    if (market == Market::MoneyLine && lead == 0 && game.format().overtimeValue == 0)
        return Result::Lost;

    // The margin is seen from the side picked. At 24-20, Home -3.5 has 4 - 3.5 = 0.5 and wins, and
    // Away +3.5 has -0.5 and loses. Over 44 has exactly 0 and is pushed.
    const int direction = side == Side::Home ? 1 : -1;
    const double margin = market == Market::Total ? direction * (score.home + score.away - offer.points)
                                                  : direction * lead + offer.points;
    // Whole and half points are exact in binary, so comparing with zero finds a push reliably. A
    // level money line that gets this far is pushed too.
    return margin > 0 ? Result::Won : (margin < 0 ? Result::Lost : Result::Pushed);
}

QString Pick::text() const
{
    // For a draw this first picks the away team, which is why the draw is handled before the
    // markets. A money line keeps the bare team name.
    QString subject = side == Side::Home ? game.home.name : game.away.name;
    if (side == Side::Draw)
        subject = game.title() + " Draw";
    else if (market == Market::Total)
        subject = game.title() + (side == Side::Home ? " Over " : " Under ") + QString::number(offer.points);
    else if (market == Market::Spread)
        subject += ' ' + (offer.points == 0 ? "PK" : signedText(offer.points));
    // Passing all three to one arg() replaces them in a single pass, so a percent sign in a name
    // is not taken for a placeholder.
    return QString("%1 %2 for %3").arg(subject, signedText(offer.price), period->name);
}

std::vector<int> pricesOf(const std::vector<Pick>& picks)
{
    std::vector<int> prices;
    prices.reserve(picks.size());
    for (const Pick& pick : picks)
        prices.push_back(pick.offer.price);
    return prices;
}

QString marketCode(Market market)
{
    return marketCodes.at(int(market) - 1);
}

QString sideCode(Side side)
{
    return sideCodes.at(int(side) - 1);
}

Pick readPick(const Form& form)
{
    const std::optional<Game> game = findGame(form.id("event_id"));
    require(game.has_value(), "There is no such game", Code::NotFound);
    // Period codes are looked up within a sport, so the game has to be known first.
    const Period* period = findPeriod(game->league->sport, form.raw("period"));
    if (!period)
        Form::reject("period");

    const auto market = readCode<Market>(form, "line", marketCodes);
    const auto side = readCode<Side>(form, "side", sideCodes);
    return {*game, period, market, side, readOffer(form, market, side)};
}

void storePick(Context& context, Id wager, const Pick& pick)
{
    // The period is stored by its code; `toPick` turns it back into a pointer by way of the game's
    // sport.
    context.db.run("INSERT INTO picks (wager_id, game_id, period, market, side, points, price) VALUES (?, ?, "
                   "?, ?, ?, ?, ?)",
                   {wager, pick.game.id, pick.period->code, pick.market, pick.side, pick.offer.points,
                    pick.offer.price});
}

std::vector<Pick> picksOf(Context& context, Id wager)
{
    // The order matters to `addScores`, which matches picks to the wager's lines by position.
    return context.db.all(toPick, "SELECT * FROM picks WHERE wager_id = ? ORDER BY id", {wager});
}

} // namespace server
