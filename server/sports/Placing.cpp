#include "server/sports/Placing.h"

#include "server/core/Calendar.h"
#include "server/core/Registry.h"
#include "server/sports/Picks.h"
#include "server/sports/Pricing.h"
#include "server/wagers/Book.h"
#include "server/wagers/Funding.h"

namespace server {
namespace {

using Picks = std::vector<Pick>;

constexpr size_t mostParlayLegs = 15;
constexpr const char* alreadyBegun = "Events you have selected have already begun";
constexpr const char* lineChanged = "The line has changed. Please reload the lines and pick again";
constexpr const char* wrongTerms = "The amounts do not match the price";

/// What the board offers for the pick's market and side just now.
Offer currentOffer(Call& call, const Pick& pick)
{
    require(call.now < pick.startsAt(), alreadyBegun);
    const std::optional<Line> line = openLine(call, pick.game, *pick.period, roomOf(call));
    const Offer offer = line ? line->offer(pick.market, pick.side) : Offer();
    require(offer.price != 0, "This line is not on offer");
    return offer;
}

Terms readTerms(const Form& form)
{
    return {form.stake("risk"), form.money("to_win")};
}

QJsonObject accepted(const Wager& wager)
{
    return {{"wager", QJsonObject{{"id", idText(wager.id)}}}};
}

/// Fills in what the book's lists show of the picks, and when the last of them is decided.
void describe(Wager& wager, const Picks& picks)
{
    wager.title = wager.type == straightType ? picks.front().game.title()
                                             : QString("%1-team %2").arg(picks.size()).arg(wager.type);
    wager.lines.clear();
    for (const Pick& pick : picks)
        wager.lines.append(
            QString("%1: %2 (%3)").arg(pick.game.league->name, pick.text(), displayTime(pick.game.start)));
    wager.dueAt = std::ranges::max(picks, {}, &Pick::endsAt).endsAt();
}

QJsonObject createStraight(Call& call)
{
    const Pick pick = readPick(call.form);
    const std::vector<Offer> offers =
        boughtOffers(currentOffer(call, pick), pick.game.league->sport, pick.market, pick.side);
    require(std::ranges::count(offers, pick.offer) > 0, lineChanged);
    const Terms terms = readTerms(call.form);
    require(terms == straightTerms(call.form.stake("amount"), pick.offer.price), wrongTerms);

    Wager wager{.account = {call.user().id},
                .category = Category::Sports,
                .type = straightType,
                .risk = terms.risk,
                .toWin = terms.toWin};
    describe(wager, {pick});
    if (modeOf(call) == Mode::BetAFriend) {
        // It stays a draft: the friend bet that names it holds the stakes.
        saveWager(call, wager);
    } else {
        wager.account = fundingAccount(call, {Play::Straight, terms.risk, pick.game.league->isSchool()});
        placeWager(call, wager);
    }
    storePick(call, wager.id, pick);
    return accepted(wager);
}

// The app opens a ticket and sends its legs one by one, but never says that the last one has gone. So a
// ticket is a draft until its legs show that it is complete, and one that is abandoned costs nothing.

QJsonObject startTicket(Call& call)
{
    Wager ticket{.account = {call.user().id}, .category = Category::Sports};
    saveWager(call, ticket);
    return {{"id", idText(ticket.id)}};
}

/// The ticket that the request's leg is for. The first leg sets its terms, and the others must repeat them.
Wager ticketFor(Call& call, const Pick& leg)
{
    std::optional<Wager> ticket = findWager(call, call.form.id("ticket_id"));
    require(ticket && ticket->account.user == call.user().id && ticket->category == Category::Sports,
            "There is no such ticket", Code::NotFound);
    const bool draft = ticket->status == WagerStatus::Draft;
    require(draft || ticket->status == WagerStatus::Open, "This ticket is closed");

    const QString type = call.form.raw("bet_type");
    if (type != parlayType && type != teaserType)
        Form::reject("bet_type");
    const bool teaser = type == teaserType;
    const QString code = teaser ? call.form.text("bet_extra") : QString();
    const Terms terms = readTerms(call.form);
    const Account account = fundingAccount(call, {teaser ? Play::Teaser : Play::Parlay,
                                                  draft ? terms.risk : Money(), leg.game.league->isSchool()});

    const auto given = std::tie(account, type, code, terms.risk, terms.toWin);
    auto kept = std::tie(ticket->account, ticket->type, ticket->extra, ticket->risk, ticket->toWin);
    if (ticket->type.isEmpty())
        kept = given;
    require(kept == given, "This leg does not match its ticket");
    return *ticket;
}

/// Checks the newest leg, and returns whether the legs make up the ticket.
bool completesParlay(const Wager& ticket, const Picks& legs, Offer offered)
{
    require(legs.back().offer == offered, lineChanged);
    require(legs.size() <= mostParlayLegs, "A Parlay must consist of between 2 and 15 events!");

    // A further leg never lowers the win. With a tiny stake it may not raise it either, and then it
    // joins a ticket that already looked complete.
    const Money win = parlayWin(ticket.risk, pricesOf(legs));
    require(win <= ticket.toWin, wrongTerms);
    return legs.size() >= 2 && win == ticket.toWin;
}

/// As completesParlay.
bool completesTeaser(const Wager& ticket, const Picks& legs, Offer offered)
{
    const auto type = std::ranges::find_if(
        teaserTypes, [&](const TeaserType& known) { return ticket.extra == known.code; });
    require(type != teaserTypes.end(), "There is no such teaser", Code::NotFound);

    const Pick& leg = legs.back();
    const bool marketFits =
        leg.market == Market::Spread || (leg.market == Market::Total && !type->spreadsOnly);
    require(marketFits && familyOf(leg.game.league->sport) == type->sport,
            "This pick does not fit the teaser");
    require(leg.offer == Offer{movedPoints(offered, leg.market, leg.side, type->points), type->price},
            lineChanged);
    require(ticket.toWin == teaserWin(ticket.risk, type->price), wrongTerms);
    require(std::ssize(legs) <= type->picks, "This teaser already has all its picks");
    return std::ssize(legs) == type->picks;
}

QJsonObject addLeg(Call& call)
{
    const Pick leg = readPick(call.form);
    Wager ticket = ticketFor(call, leg);
    Picks legs = picksOf(call, ticket.id);
    const auto clashes = [&](const Pick& other) {
        return other.game.id == leg.game.id &&
               (other.market == Market::Total) == (leg.market == Market::Total);
    };
    require(std::ranges::none_of(legs, clashes), "A ticket takes one side and one total of a game at most");

    legs.push_back(leg);
    const Offer offered = currentOffer(call, leg);
    const bool complete = ticket.type == teaserType ? completesTeaser(ticket, legs, offered)
                                                    : completesParlay(ticket, legs, offered);
    describe(ticket, legs);
    storePick(call, ticket.id, leg);

    if (complete && ticket.status == WagerStatus::Draft) {
        // Otherwise a draft could be held back until its first legs had won.
        require(call.now < std::ranges::min(legs, {}, &Pick::startsAt).startsAt(), alreadyBegun);
        placeWager(call, ticket);
    } else {
        saveWager(call, ticket);
    }
    return accepted(ticket);
}

} // namespace

void addPlacing(Registry& registry)
{
    registry.post("wager/create_straight_wager", createStraight);
    registry.post("wager/start_parlay", startTicket);
    registry.post("wager/create_parlay", addLeg);
}

} // namespace server
