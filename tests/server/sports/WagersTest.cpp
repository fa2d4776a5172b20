/*
 * Follows wagers from the request to the purse: straight wagers, parlays, teasers and refunds by
 * the book. The tests look for games whose results suit them, place picks before the start, then
 * move the clock on so that the server grades them. Expected amounts come from the same pricing
 * functions that the server's terms must match, or are given as plain numbers. Each test begins
 * with a new account of 10,000 chips, and a notification code tells how its latest wager ended.
 */
#include "server/sports/Pricing.h"
#include "server/wagers/Book.h"
#include "support/server/ServerClient.h"
#include "support/server/SportsFixtures.h"

namespace server {
namespace {

using enum Result;

constexpr double start = 10'000;

// Values in changes replace those with the same key. The fields are a copy, so a good request can
// be reused with one fault at a time.
QVariantMap with(QVariantMap fields, const QVariantMap& changes)
{
    fields.insert(changes);
    return fields;
}

class Wagers : public testing::Test, protected ServerClient {
protected:
    int straight(const QVariantMap& fields)
    {
        return refusalCode(post(ann, "wager/create_straight_wager", fields));
    }

    /// Opens a ticket and returns the fields that each of its legs carries.
    QVariantMap ticket(int risk, Money toWin, const char* teaser = nullptr)
    {
        return {{"ticket_id", post(ann, "wager/start_parlay")["id"].toString()},
                {"bet_type", teaser ? "Teaser" : "Parlay"},
                {"bet_extra", teaser},
                {"risk", risk},
                {"to_win", toWin.chips()},
                {"tmode", 0}};
    }

    // Declares the win of all the legs before the first is sent. The ticket does not say how many
    // legs will come, so reaching this win is what marks it as complete.
    QVariantMap parlay(int risk, const std::vector<Pick>& legs)
    {
        return ticket(risk, parlayWin(Money::whole(risk), pricesOf(legs)));
    }

    // Sends the ticket's terms again with each pick, and returns 0 when the leg has joined.
    int leg(const QVariantMap& ticket, const Pick& pick)
    {
        return refusalCode(post(ann, "wager/create_parlay", with(ticket, pickFields(pick))));
    }

    // The extra second leaves out games that start at this very moment, which can no longer be
    // backed as a whole.
    std::vector<Game> board(Id league = nfl)
    {
        return gamesBetween(*findLeague(league), now() + 1s, now() + 1h);
    }

    /// Picks on different games of the board that will end as given. The clock moves on until there are such.
    std::vector<Pick> arrange(const std::vector<Result>& results,
                              const std::function<Pick(Pick)>& change = std::identity())
    {
        // Moving on changes the clock for the calling test, so prices and balances must be read
        // after this returns. The results must not be empty, as the first one is read before any
        // size is compared.
        for (;; advance(1h)) {
            std::vector<Pick> picks;
            for (const Game& game : board()) {
                // The change comes before the result is read, because teased points can turn a
                // loss into a push or a win. Each game gives at most one pick.
                const Pick pick = change(pickOn(game, Market::Spread, Side::Home));
                if (pick.result() == results[picks.size()])
                    picks.push_back(pick);
                if (picks.size() == results.size())
                    return picks;
            }
        }
    }

    // Moves the points by six for the pick's side and sets the price to -110, the offer that a
    // six-point teaser expects.
    static Pick teased(Pick pick)
    {
        pick.offer = {movedPoints(pick.offer, pick.market, pick.side, 6), -110};
        return pick;
    }

    /// Lets every game end, and returns what the purse has gained since `before`.
    double outcomeSince(double before)
    {
        advance(2h);
        return chips(ann) - before;
    }

    int lastCode() { return notifications(ann).back().as<int>("bet_code"); }

    Player ann = signUp();
};

TEST_F(Wagers, AStraightWagerIsChargedAtOnceAndGradedOnceWhenItsGameEnds)
{
    int code = 0;
    for (const Result result : {Won, Lost, Pushed}) {
        const Pick pick = arrange({result}).front();
        const Terms terms = straightTerms(Money::whole(100), pick.offer.price);
        // At a price of -110 a wager to win 100 risks 110, so 10,000 falls to 9,890 at once. A win
        // then brings 210 and makes it 10,100, a push returns the 110, and a loss pays nothing.
        const double charged = chips(ann) - terms.risk.chips();
        ASSERT_EQ(straight(straightFields(pick, 100)), 0);
        setNow(pick.game.end() - 1s);
        EXPECT_EQ(chips(ann), charged);

        advance(1s);
        const Money paid =
            result == Won ? terms.risk + terms.toWin : (result == Pushed ? terms.risk : Money());
        EXPECT_EQ(chips(ann), charged + paid.chips());
        // A restarted server must not grade the finished wager again. Two more hours pass, and
        // both the purse and the number of notifications stay as they were.
        restart();
        EXPECT_EQ(outcomeSince(charged), paid.chips());
        // Codes 1, 2 and 3 stand for won, lost and pushed, in the order of the loop.
        EXPECT_EQ(lastCode(), ++code);
    }
    EXPECT_EQ(notifications(ann).size(), 3U);
}

TEST_F(Wagers, ALaterPeriodCanBeBackedWhileTheGameRunsAndIsBookedWhenItEnded)
{
    const Game game = board().front();
    setNow(game.start);
    // The first half begins with the game and is closed, whereas the second quarter is still to
    // come.
    EXPECT_EQ(straight(straightFields(pickOn(game, Market::Total, Side::Away, "1H"), 100)), 422);
    ASSERT_EQ(straight(straightFields(pickOn(game, Market::Total, Side::Away, "2Q"), 100)), 0);

    advance(72h);
    const Id id = notifications(ann).back().text("event_id").toLongLong();
    // Although three days pass in one step, the wager is booked at the quarter's end, four minutes
    // after the start, and not at the time the server caught up.
    run([&](Context& context) { EXPECT_EQ(findWager(context, id).value().gradedAt, game.start + 4min); });
}

TEST_F(Wagers, OnlyWhatTheBoardOffersAndThePurseCoversIsAccepted)
{
    const Pick pick = pickOn(board().front(), Market::Total, Side::Home);
    // Shifts points and price away from the board's offer. Lower points favour this pick, as it
    // wins when the total is above them.
    const auto at = [&](double points, int price) {
        Pick changed = pick;
        changed.offer = {pick.offer.points + points, pick.offer.price + price};
        return straightFields(changed, 100);
    };
    const QVariantMap good = at(0, 0);
    const Game distant = gamesBetween(*findLeague(nfl), now() + 2h, now() + 3h).front();
    // Half a point costs 10 in price, so one point for 20 is accepted at the end, while the same
    // point for nothing is refused. Four points for 80 keep that rate but are eight halves, one
    // more than can be bought.
    const std::vector<std::pair<QVariantMap, int>> cases{
        {at(-1, 0), 422},
        {at(0, 300), 422},
        {at(-4, -80), 422},
        {with(good, {{"to_win", 1000}}), 422},
        {with(good, {{"risk", -110}, {"amount", -100}, {"to_win", -100}}), 422},
        {with(good, {{"side", "DRAW"}}), 422},
        {with(good, {{"period", "5i"}}), 422},
        {with(good, {{"tmode", 3}}), 422},
        {with(good, {{"event_id", -7}}), 404},
        {with(good, {{"event_id", "9223372036854770101"}}), 404},
        {straightFields(pickOn(distant, Market::Spread, Side::Home), 100), 422},
        {straightFields(pickOn(board(905).front(), Market::Spread, Side::Home), 100), 422},
        {straightFields(pick, 10'000), 402},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(straight(cases[i].first), cases[i].second) << "case " << i;
    EXPECT_NE(straight(with(good, {{"room_id", 999}})), 0);
    // No refusal may leave a charge behind.
    EXPECT_EQ(chips(ann), start);
    EXPECT_EQ(straight(at(-1, -20)), 0);
}

TEST_F(Wagers, TheModeChoosesThePurseAndAFriendBetsPickIsNeverChargedOrPaid)
{
    const Pick pick = arrange({Won}).front();
    ASSERT_EQ(straight(straightFields(pick, 100, 1)), 0);
    // The stake is five times the main purse, and is accepted because mode 2 takes nothing. Only
    // the mode 1 wager counts: the tournament purse grows from 5,000 to 5,100, and one
    // notification arrives.
    ASSERT_EQ(straight(straightFields(pick, 50'000, 2)), 0);
    EXPECT_EQ(outcomeSince(start), 0);
    EXPECT_EQ(chips(ann, Purse::Tournament), 5'100);
    EXPECT_EQ(notifications(ann).size(), 1U);
}

TEST_F(Wagers, AParlayIsChargedWithItsLastLegAndPaysForTheLegsThatWon)
{
    const std::vector<std::pair<std::vector<Result>, int>> cases{
        {{Won, Won, Won}, 4}, {{Won, Lost, Won}, 5}, {{Won, Pushed, Won}, 4}, {{Pushed, Pushed}, 6}};
    for (const auto& [results, code] : cases) {
        std::vector<Pick> legs = arrange(results);
        const double before = chips(ann);
        // Must come before the pushed legs are erased, since the declared win covers all the legs
        // as they were placed.
        const QVariantMap fields = parlay(100, legs);
        for (const Pick& pick : legs) {
            EXPECT_EQ(chips(ann), before);
            ASSERT_EQ(leg(fields, pick), 0);
        }
        EXPECT_EQ(chips(ann), before - 100);

        // A pushed leg drops out and the rest pay as a shorter parlay: won, pushed, won pays as
        // two legs. With both legs pushed, the expected gain is the win of an empty list.
        std::erase_if(legs, [](const Pick& pick) { return pick.result() == Pushed; });
        EXPECT_EQ(outcomeSince(before),
                  code == 5 ? -100 : parlayWin(Money::whole(100), pricesOf(legs)).chips());
        EXPECT_EQ(lastCode(), code);
    }
}

TEST_F(Wagers, AnAbandonedTicketIsNeitherChargedNorPaidNorFinishedLater)
{
    const std::vector<Pick> legs = arrange({Won, Won, Won});
    const QVariantMap fields = parlay(100, legs);
    ASSERT_EQ(leg(fields, legs[0]), 0);
    ASSERT_EQ(leg(fields, legs[1]), 0);
    setNow(legs[0].game.start);
    // Two of three legs never reach the declared win, so nothing was charged. Once the first game
    // has begun, the ticket can no longer be completed.
    EXPECT_EQ(leg(fields, legs[2]), 422);
    EXPECT_EQ(outcomeSince(start), 0);
    EXPECT_TRUE(notifications(ann).empty());
}

TEST_F(Wagers, ALegThatLeavesTheWinAsItIsJoinsWithoutASecondCharge)
{
    // On favourites, a third leg can add less than a chip to the win of a stake of 1.
    const auto favourite = [](const Game& game) {
        const Pick home = pickOn(game, Market::MoneyLine, Side::Home);
        return home.offer.price < 0 ? home : pickOn(game, Market::MoneyLine, Side::Away);
    };
    const auto winOf = [](const std::vector<Pick>& picks) {
        return parlayWin(Money::whole(1), pricesOf(picks));
    };
    std::vector<Pick> legs;
    do {
        advance(1h);
        const std::vector<Game> games = board();
        // Repeats until the third favourite leaves the win unchanged. The second leg then already
        // reaches the declared win and is charged, and the third must join without another chip
        // being taken.
        legs = {favourite(games[0]), favourite(games[1]), favourite(games[2])};
    } while (winOf(legs) != winOf({legs[0], legs[1]}));

    const QVariantMap fields = parlay(1, legs);
    for (const Pick& pick : legs)
        ASSERT_EQ(leg(fields, pick), 0);
    // One more leg on the completed ticket is refused, so three picks are stored and the purse is
    // down by the single stake.
    EXPECT_EQ(leg(fields, pickOn(legs[0].game, Market::Total, Side::Home)), 422);
    EXPECT_EQ(chips(ann), start - 1);
    run([&](Context& context) { EXPECT_EQ(picksOf(context, fields["ticket_id"].toLongLong()).size(), 3U); });
}

TEST_F(Wagers, ALegMustFitItsTicket)
{
    const Game game = board().front();
    const Pick side = pickOn(game, Market::Spread, Side::Home);
    const Pick total = pickOn(game, Market::Total, Side::Home);
    // A spread and a total of the same game may share a ticket, but the same pick again, or the
    // money line beside the spread, may not.
    const QVariantMap fields = parlay(100, {side, total});
    ASSERT_EQ(leg(fields, side), 0);

    EXPECT_EQ(leg(fields, side), 422);
    EXPECT_EQ(leg(fields, pickOn(game, Market::MoneyLine, Side::Away)), 422);
    EXPECT_EQ(leg(with(fields, {{"risk", 10}}), total), 422);
    EXPECT_EQ(leg(with(fields, {{"tmode", 1}}), total), 422);
    EXPECT_EQ(refusalCode(post(signUp("bob"), "wager/create_parlay", with(fields, pickFields(total)))), 404);
    // Brings the purse to 99, one chip short of the stake. The refused leg leaves the ticket open,
    // so the same leg is accepted after one more chip.
    grant(ann, 99 - start);
    EXPECT_EQ(leg(fields, total), 402);
    grant(ann, 1);
    EXPECT_EQ(leg(fields, total), 0);
    EXPECT_EQ(chips(ann), 0);
}

TEST_F(Wagers, ATeaserIsCompleteAtItsNumberOfPicksAndPushedByOnePush)
{
    const std::vector<std::tuple<std::vector<Result>, double, int>> cases{
        {{Won, Won}, 99, 7}, {{Pushed, Lost}, -110, 8}, {{Won, Pushed}, 0, 9}};
    for (const auto& [results, gain, code] : cases) {
        const std::vector<Pick> legs = arrange(results, teased);
        const double before = chips(ann);
        const QVariantMap fields = ticket(110, Money::whole(99), "2T FB 6");
        ASSERT_EQ(leg(fields, legs[0]), 0);
        EXPECT_EQ(chips(ann), before);
        ASSERT_EQ(leg(fields, legs[1]), 0);
        // The two picks in the ticket's name complete it, so a third is refused. The charge of 110
        // falls with the second pick, not the first.
        EXPECT_EQ(leg(fields, teased(pickOn(legs[0].game, Market::Total, Side::Home))), 422);
        EXPECT_EQ(chips(ann), before - 110);
        // A loss outweighs a push, while a win beside a push gives back the stake: the gains are
        // -110 and 0.
        EXPECT_EQ(outcomeSince(before), gain);
        EXPECT_EQ(lastCode(), code);
    }
}

TEST_F(Wagers, ATeaserTakesOnlyItsOwnSportPointsAndPrice)
{
    const Pick over = pickOn(board().front(), Market::Total, Side::Home);
    // Opens a new ticket on each call, so no refusal below can come from a leg accepted earlier.
    const auto sixPoints = [&](int toWin) { return ticket(110, Money::whole(toWin), "2T FB 6"); };
    EXPECT_EQ(leg(sixPoints(99), teased(over)), 0);
    EXPECT_EQ(leg(sixPoints(100), teased(over)), 422);
    // Teased twice, the pick has moved twelve points, more than the ticket's six.
    EXPECT_EQ(leg(sixPoints(99), teased(teased(over))), 422);
    EXPECT_EQ(leg(sixPoints(99), teased(pickOn(board(nba).front(), Market::Total, Side::Home))), 422);

    Pick tenPoints = over;
    tenPoints.offer = {over.offer.points - 10, -120};
    EXPECT_EQ(leg(ticket(120, Money::whole(100), "3T FB 10"), tenPoints), 422);
}

TEST_F(Wagers, TheBookRefundsOnceAndNeverPaysARefundedWager)
{
    const Pick pick = arrange({Won}).front();
    const QJsonObject reply = post(ann, "wager/create_straight_wager", straightFields(pick, 100));
    run([&](Context& context) {
        Wager wager = findWager(context, reply["wager"]["id"].toString().toLongLong()).value();
        // Copied before the refund, so it still looks open. The second refund must be stopped by
        // what is stored, not by the object passed in.
        Wager staleCopy = wager;
        refundWager(context, wager);
        EXPECT_ANY_THROW(refundWager(context, staleCopy));
    });
    // The pick wins, yet the purse only gets its stake back: a refunded wager is not graded when
    // its game ends.
    EXPECT_EQ(outcomeSince(start), 0);
}

} // namespace
} // namespace server
