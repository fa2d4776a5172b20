/*
 * Checks what the public board offers: its menus, the filters that lead to a team's games, and the
 * moment at which a period is withdrawn. Requests are sent without a player, since the board is
 * open to anyone. The tests follow ids and labels from one reply into the next request, so they
 * fail when the menus and the games disagree.
 */
#include "support/server/ServerClient.h"
#include "support/server/SportsFixtures.h"

namespace server {
namespace {

using testing::ElementsAre;

class Board : public testing::Test, protected ServerClient {
protected:
    // Relies on the reply naming its array after the last part of the path. A missing array reads
    // as empty.
    QJsonArray list(const QString& name, const QVariantMap& fields = {})
    {
        return get("provider2/" + name, fields)[name].toArray();
    }

    // Returns an empty object when the game is not on its league's board, which is how a test sees
    // that it has gone.
    QJsonObject listed(const Game& game)
    {
        for (const QJsonValue entry : list("games", {{"league", game.league->id}})) {
            if (entry["id"] == idText(game.id))
                return entry.toObject();
        }
        return {};
    }
};

TEST_F(Board, EveryLeagueOfTheMenusHasGamesForAnyone)
{
    const QJsonObject configuration = get("provider2/pro");
    const QJsonObject sports = configuration["config"].toObject();
    ASSERT_EQ(sports.size(), 6);
    for (const QString& sport : sports.keys()) {
        QJsonArray leagues = sports[sport]["leagues"].toArray();
        const QJsonArray abroad = list("leagues", {{"sport", sport}, {"filtered", 1}, {"xfiltered", 1}});
        EXPECT_EQ(sports[sport]["international"].toBool(), !abroad.isEmpty());
        // One league from abroad stands for the rest, and joins the menu's own leagues in the
        // checks below.
        if (!abroad.isEmpty())
            leagues.append(abroad.first());
        for (const QJsonValue league : leagues) {
            // On an empty list, last() gives an undefined value, so a league without games fails
            // at the sport's id.
            const QJsonValue game =
                list("games", {{"league", league["id"].toString()}, {"room_id", ""}}).last();
            EXPECT_EQ(game["sId"].toString(), sport);
            EXPECT_EQ(configuration["divs"][game["lId"].toString()], league["label"]);
            // Only sport 8 has a price for a draw; for the others it must read as 0.
            EXPECT_EQ(game["lines"]["G"]["drawMoney"].toInt() != 0, sport == "8");
        }
    }
    EXPECT_EQ(list("leagues", {{"sport", 8}, {"filtered", 1}}), sports["8"]["leagues"].toArray());
    EXPECT_EQ(configuration["tournaments"][0]["selection"].toString(), "1,101");
}

TEST_F(Board, SchoolFiltersLeadFromAStateToOneTeamsGames)
{
    for (const char* type : {"high school", "amateur"}) {
        for (const int sport : {1, 3, 4, 5, 6, 7, 9, 10}) {
            const QJsonValue league = list("leagues", {{"sport", sport}, {"type", type}}).first();
            // The state that the league carries must be one that the states list offers, or the
            // filter could never lead to it.
            EXPECT_TRUE(std::ranges::any_of(list("states").toVariantList(), [&](const QVariant& state) {
                return state.toMap()["value"] == league["state"].toVariant();
            }));
            const QJsonValue team = list("teams", {{"league", league["value"].toString()}}).first();
            const QJsonArray games =
                list("games", {{"league", league["value"].toString()}, {"team", team["id"].toString()}});
            // Without this, an empty reply would pass the loop below unnoticed.
            ASSERT_FALSE(games.isEmpty());
            for (const QJsonValue game : games)
                EXPECT_TRUE(game["homeTeam"] == team["name"] || game["awayTeam"] == team["name"]);
        }
    }
    // The fantasy section's "3" is baseball.
    EXPECT_EQ(list("leagues", {{"sport", 3}}), list("leagues", {{"sport", 5}, {"type", "high school"}}));
}

TEST_F(Board, APeriodLeavesTheBoardAsItBegins)
{
    // The first game starts at 12:01 UTC, one minute from now, which gives the 60 seconds and,
    // four hours behind UTC, 8:01 in the east.
    const Game game = gamesBetween(*findLeague(nfl), now() + 1s, now() + 1h).front();
    const QJsonObject entry = listed(game);
    EXPECT_EQ(entry["seconds"].toInt(), 60);
    EXPECT_EQ(entry["date"].toString(), "2031-03-12T12:01:00.0");
    EXPECT_EQ(entry["dateTime"].toString(), "Mar 12 8:01 AM ET");
    EXPECT_EQ(entry["lines"].toObject().size(), 7);

    setNow(game.start);
    // At the start, the whole game, first half and first quarter go, and four of the seven periods
    // stay. The keys come sorted.
    EXPECT_THAT(listed(game)["lines"].toObject().keys(), ElementsAre("2H", "2Q", "3Q", "4Q"));
    // By now the last quarter has begun too, so the game itself leaves the board.
    advance(6min);
    EXPECT_TRUE(listed(game).isEmpty());
    // Several leagues in one request share one list of periods, in which G appears once.
    EXPECT_EQ(get("provider2/games", {{"league", "501,701,99"}})["periods"].toArray(),
              QJsonArray({"G", "5i", "1P", "2P", "3P"}));
}

} // namespace
} // namespace server
