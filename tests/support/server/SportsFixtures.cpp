/*
 * Makes picks at the house's line and turns them into the field maps that a wager request carries.
 * A pick from pickOn(), or from picksEnding(), which calls it for each game, goes to pickFields(),
 * and straightFields() adds stake and terms to that map.
 */
#include "support/server/SportsFixtures.h"

#include "server/sports/Pricing.h"

namespace server {

Pick pickOn(const Game& game, Market market, Side side, const char* period)
{
    // The result is dereferenced at once, so `period` must be a code that the game's sport has.
    const Period* found = findPeriod(game.league->sport, period);
    return {game, found, market, side, houseLine(game, *found).offer(market, side)};
}

std::vector<Pick> picksEnding(Result result, Instant now, Id league, Market market, Side side)
{
    std::vector<Pick> picks;
    // A game starting exactly at `now` is left out, as the window opens a second later.
    for (const Game& game : gamesBetween(*findLeague(league), now + 1s, now + 48h)) {
        if (const Pick pick = pickOn(game, market, side); pick.result() == result)
            picks.push_back(pick);
    }
    return picks;
}

QVariantMap pickFields(const Pick& pick)
{
    QVariantMap fields{{"event_id", pick.game.id},
                       {"period", pick.period->code},
                       {"line", marketCode(pick.market)},
                       {"side", sideCode(pick.side)}};
    if (pick.market == Market::MoneyLine) {
        fields[pick.side == Side::Draw ? "draw_money" : "money_line"] = pick.offer.price;
    } else if (pick.market == Market::Spread) {
        fields["spread"] = pick.offer.points;
        fields["psprice"] = pick.offer.price;
    } else {
        fields["total"] = pick.offer.points;
        // In a total, Side::Home stands for over, and the other side for under.
        fields[pick.side == Side::Home ? "over" : "under"] = pick.offer.price;
    }
    return fields;
}

QVariantMap straightFields(const Pick& pick, int stake, int mode)
{
    const Terms terms = straightTerms(Money::whole(stake), pick.offer.price);
    QVariantMap fields = pickFields(pick);
    fields.insert({{"bet_type", straightType},
                   {"amount", stake},
                   {"risk", terms.risk.chips()},
                   {"to_win", terms.toWin.chips()},
                   {"tmode", mode}});
    return fields;
}

} // namespace server
