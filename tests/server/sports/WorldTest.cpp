/*
 * Checks the simulated sports world and its pricing by calling the functions directly, without a
 * server or an account. Schedules and scores are examined over fixed spans from one noon. Further
 * tests set prices against results, pin the rounding of wins, and grade picks by given scores. A
 * change to the forecast, the scores or the odds can upset the balance between them, which the
 * test of returns is there to notice.
 */
#include "server/sports/Pricing.h"
#include "support/server/ServerClient.h"
#include "support/server/SportsFixtures.h"

namespace server {
namespace {

const Instant noon = toInstant(QDateTime({2031, 3, 12}, {12, 0}, Qt::UTC));

TEST(World, EveryTeamPlaysOnceAnHourAndNeverTwiceAtOnce)
{
    QSet<Id> ids;
    for (const League& league : leagues()) {
        SCOPED_TRACE(league.id);
        ids.insert(league.id);
        // A team not yet seen reads as the clock's epoch, which lies before any of these games.
        // The comparison also needs the games in the order of their starts.
        QHash<QString, Instant> busyUntil;
        const std::vector<Game> games = gamesBetween(league, noon, noon + 3h);
        // With one game per team and hour, three hours hold half as many games as teams, times
        // three.
        ASSERT_EQ(std::ssize(games), league.teamCount / 2 * 3);
        for (const Game& game : games) {
            // A game looked up by its id alone must come back with the same start.
            EXPECT_EQ(findGame(game.id).value().start, game.start);
            for (const QString& team : {game.home.name, game.away.name}) {
                EXPECT_LE(busyUntil.value(team), game.start);
                busyUntil[team] = game.end();
            }
        }
        // Shows that no team was left without a game, which the number of games could not tell.
        EXPECT_EQ(busyUntil.size(), league.teamCount);
    }
    EXPECT_EQ(ids.size(), std::ssize(leagues()));
}

TEST(World, PeriodsAddUpToTheGameAndOnlySoccerEndsLevel)
{
    for (const Game& game : gamesBetween(*findLeague(nfl), noon, noon + 24h)) {
        const Score first = game.score(*findPeriod(Sport::Football, "1H"));
        const Score second = game.score(*findPeriod(Sport::Football, "2H"));
        const Score regular{first.home + second.home, first.away + second.away};
        const Score final = game.score(game.wholeGame());
        EXPECT_NE(final.home, final.away);
        // The halves may differ from the final score only when they end level and extra play has
        // to decide.
        EXPECT_TRUE(final == regular || regular.home == regular.away);
    }
}

// Guards the forecast against the scores: nobody should grow rich, or be fleeced, by backing one side
// blindly.
TEST(World, EverySideReturnsALittleLessThanItCosts)
{
    for (const Id league : {nfl, nba, Id(501), Id(701), Id(803), Id(905)}) {
        const std::vector<Game> games = gamesBetween(*findLeague(league), noon, noon + 200h);
        for (const Market market : {Market::Spread, Market::MoneyLine, Market::Total}) {
            for (const Side side : {Side::Home, Side::Away, Side::Draw}) {
                // A price of 0 means that the league does not offer this side, such as a draw
                // outside soccer. The first game speaks for the whole league.
                if (pickOn(games.front(), market, side).offer.price == 0)
                    continue;
                double returned = 0;
                for (const Game& game : games) {
                    const Pick pick = pickOn(game, market, side);
                    const Result result = pick.result();
                    // A stake of 1,000 keeps the rounding to whole chips small: at -110 it wins
                    // 909, or 0.909 for each chip.
                    const double win = parlayWin(Money::whole(1000), {pick.offer.price}).chips() / 1000;
                    // Counts what one chip brings back: stake and win, the stake alone after a
                    // push, or nothing. Winning half the games at -110 returns about 0.955, well
                    // within the allowed 0.86 to 1.04.
                    returned += result == Result::Won ? 1 + win : double(result == Result::Pushed);
                }
                EXPECT_NEAR(returned / double(games.size()), 0.95, 0.09)
                    << league << marketCode(market) << sideCode(side);
            }
        }
    }
}

TEST(Pricing, AgreesWithTheAppToTheChip)
{
    const auto whole = Money::whole;
    EXPECT_EQ(straightTerms(whole(100), -110), Terms({whole(110), whole(100)}));
    EXPECT_EQ(straightTerms(whole(100), 150), Terms({whole(100), whole(150)}));
    // The exact risk would be 52.5, and the half is dropped.
    EXPECT_EQ(straightTerms(whole(50), -105), Terms({whole(52), whole(50)}));
    // Even money risks 81 to win 80, and the teaser below wins 99 where exact arithmetic gives
    // 100. Rounding these more neatly would make the server refuse terms that the app sends.
    EXPECT_EQ(straightTerms(whole(80), 100), Terms({whole(81), whole(80)}));
    // Two legs at -110 turn 100 into 364.46, stake included, and the fraction of the win of 264.46
    // is dropped.
    EXPECT_EQ(parlayWin(whole(100), {-110, -110}), whole(264));
    EXPECT_EQ(parlayWin(whole(50), {150, -200}), whole(137));
    EXPECT_EQ(teaserWin(whole(110), -110), whole(99));
    EXPECT_EQ(teaserWin(whole(100), -120), whole(83));
    EXPECT_EQ(teaserWin(whole(55), 160), whole(88));
}

TEST(Pricing, SellsUpToSevenHalfPointsAndNoneAcrossALevelSpread)
{
    // The last offer is the furthest that can be bought, so one comparison checks both the limit
    // and the price.
    const auto last = [](Offer offer, Sport sport, Market market, Side side) {
        return boughtOffers(offer, sport, market, side).back();
    };
    // Three half points at 10 each lead from -1.5 to 0 and from -110 to -140, and buying stops
    // there. The totals below go the full seven halves, or 3.5 points, to -180.
    EXPECT_EQ(last({-1.5, -110}, Sport::Football, Market::Spread, Side::Home), Offer({0, -140}));
    EXPECT_EQ(last({47.5, -110}, Sport::GirlsBasketball, Market::Total, Side::Home), Offer({44, -180}));
    EXPECT_EQ(last({47.5, -110}, Sport::Football, Market::Total, Side::Away), Offer({51, -180}));
    // Here the last offer is the first one, so no points are for sale.
    EXPECT_EQ(last({1.5, -110}, Sport::Hockey, Market::Spread, Side::Home), Offer({1.5, -110}));
}

TEST(Picks, AreGradedByTheirPointsAndSide)
{
    using enum Market;
    using enum Side;
    using enum Result;
    constexpr Id soccer = 803;
    // A spread is added to its own side's score: 24 less 3.5 beats 20, while 23 less 3.5 does not.
    // For totals, Home stands for over and Away for under. A level score pushes the money line in
    // football but loses it in soccer, where the draw is a side of its own.
    const std::vector<std::tuple<Id, Market, Side, double, Score, Result>> cases{
        {nfl, Spread, Home, -3.5, {24, 20}, Won},  {nfl, Spread, Home, -3.5, {23, 20}, Lost},
        {nfl, Spread, Away, 3, {23, 20}, Pushed},  {nfl, Spread, Away, 3.5, {23, 20}, Won},
        {nfl, Total, Home, 43.5, {24, 20}, Won},   {nfl, Total, Away, 43.5, {24, 20}, Lost},
        {nfl, Total, Away, 44, {24, 20}, Pushed},  {nfl, MoneyLine, Away, 0, {7, 10}, Won},
        {nfl, MoneyLine, Home, 0, {7, 7}, Pushed}, {soccer, MoneyLine, Home, 0, {1, 1}, Lost},
        {soccer, MoneyLine, Draw, 0, {1, 1}, Won}, {soccer, MoneyLine, Draw, 0, {2, 1}, Lost},
        {soccer, Spread, Home, 0, {1, 1}, Pushed},
    };
    for (const auto& [league, market, side, points, score, result] : cases) {
        // The game only supplies the league's rules. Its points are replaced, and the given score
        // is graded instead of its own.
        Pick pick = pickOn(gamesBetween(*findLeague(league), noon, noon + 1h).front(), market, side);
        pick.offer.points = points;
        EXPECT_EQ(pick.resultOf(score), result) << pick.text();
    }
}

} // namespace
} // namespace server
