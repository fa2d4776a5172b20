/*
 * Drives fantasy contests from creation through entry, play and payout, moving the clock by hand
 * instead of waiting. A test first calls create(), which remembers the contest id and start time
 * that the entry and lobby helpers and the later clock jumps depend on. Lineups come from team(),
 * which reads the player list as ann sees it, so the contest she created last decides which
 * athletes are on offer. Two tests skip the requests and check slates, house lineups and prize
 * tables directly.
 */
#include "server/fantasy/House.h"
#include "support/server/ServerClient.h"

#include <QJsonDocument>

namespace server::fantasy {
namespace {

// One position per lineup slot, in the order the server expects; index 8 is therefore the goalie
// that several tests single out.
const QStringList hockey{"LW", "LW", "RW", "RW", "C", "C", "D", "D", "G"};

class Contests : public testing::Test, protected ServerClient {
protected:
    QString today() const { return toUtc(now()).toLocalTime().date().toString(Qt::ISODate); }

    // Builds a valid private contest for two, with bob invited, on the first NHL slate of the day.
    // It overwrites `contest` and `start`, so the helpers then refer to the newest contest; after
    // a refused request `contest` is empty.
    QJsonObject create(const QVariantMap& changes = {})
    {
        const QJsonValue first =
            get("fantasy/games", {{"league", "NHL"}, {"dates", today()}})["games"].toArray()[0];
        start = Instant(Seconds(first["uDate"].toInteger()));
        QVariantMap fields{
            {"name", "Cup"},     {"type", "contest"}, {"public", 0},
            {"multiple", 0},     {"size", 2},         {"fee", 100},
            {"winners", 1},      {"date", today()},   {"start_time", first["uDate"].toInteger()},
            {"sport", "HOCKEY"}, {"league", "NHL"},   {"ids", bob.id},
            {"hs_league", 0}};
        // Inserting a map replaces the values of keys already present, so a test names only the
        // fields it wants to differ.
        fields.insert(changes);
        const QJsonObject reply = post(ann, "fantasy/create", fields);
        contest = reply["contest"]["id"].toString();
        return reply;
    }

    /// The cheapest lineup after `skip` players have been passed over for each slot, or the dearest.
    QJsonArray team(int skip = 0, bool dearest = false)
    {
        QVariantList players = get(ann, "fantasy/players", {{"league", "NHL"}, {"dates", today()}})["players"]
                                   .toArray()
                                   .toVariantList();
        // The reply is taken to list the dearest first; reversed, the first match for a position
        // is the cheapest.
        if (!dearest)
            std::ranges::reverse(players);
        QJsonArray lineup;
        // Skipped players are erased for good, and each slot skips afresh. With skip 1 the first
        // LW slot drops the cheapest and takes the second, then the second LW slot drops the third
        // and takes the fourth.
        for (const QString& position : hockey) {
            const auto plays = [&](const QVariant& player) { return player.toMap()["position"] == position; };
            for (int passed = 0; passed < skip; ++passed)
                players.erase(std::ranges::find_if(players, plays));
            const auto pick = std::ranges::find_if(players, plays);
            // The salary sent is a dummy. The dearest lineup is refused below although its claimed
            // salaries add up to only 9, so the server can't be going by this figure.
            lineup += QJsonObject{
                {"pindex", lineup.size()}, {"guid", pick->toMap()["guid"].toString()}, {"salary", 1}};
            // Without this the second slot of a position would pick the same athlete again.
            players.erase(pick);
        }
        return lineup;
    }

    // The lineup travels as JSON text inside one form field, not as separate fields.
    QJsonObject send(const Player& player, const QString& action, const QString& id, const QJsonArray& lineup)
    {
        return post(player, action, {{"id", id}, {"team", QString(QJsonDocument(lineup).toJson())}});
    }
    QJsonObject enter(const Player& player, const QJsonArray& lineup)
    {
        return send(player, "fantasy/enter", contest, lineup);
    }
    QJsonArray list(const Player& player, const QString& action)
    {
        return get(player, action)["contests"].toArray();
    }
    bool inLobby(const Player& player)
    {
        return std::ranges::any_of(list(player, "fantasy/lobby").toVariantList(),
                                   [&](const QVariant& each) { return each.toMap()["id"] == contest; });
    }
    double purse(const Player& player) { return chips(player, Purse::Tournament); }

    // Bob is on the default invitation list and cat is not, which makes her the outsider in the
    // private contest.
    Player ann = signInSocial(0);
    Player bob = signInSocial(1);
    Player cat = signInSocial(2);
    QString contest;
    Instant start;
};

TEST_F(Contests, EveryLeagueOffersALineupUnderTheCap)
{
    int circuits = 0;
    for (const League& league : leagues()) {
        // Leagues without a circuit have no slate to test; the count after the loop makes sure
        // that skipping them hasn't emptied the test.
        if (!circuitOf(&league))
            continue;
        ++circuits;
        const Slate slate = Slate::next(league, now());
        const std::vector<Athlete> athletes = slate.athletes();
        const Lineup lineup = houseLineup(league.id, slate.positions(), athletes);
        int salaries = 0;
        QStringList positions;
        for (const Id id : lineup) {
            // Dereferenced unchecked: an id in the lineup has to belong to this slate's athletes.
            const Athlete& athlete = *findAthlete(athletes, id);
            salaries += athlete.salary;
            positions += athlete.position;
            EXPECT_EQ(athlete.pointsAt(slate.start()), 0);
            // Scores must be final when the slate ends, or a contest paid later could rank its
            // entries differently.
            EXPECT_EQ(athlete.pointsAt(slate.end()), athlete.pointsAt(slate.end() + 1h));
        }
        EXPECT_LE(salaries, salaryCap) << league.id;
        EXPECT_EQ(positions, slate.positions());
        // A set drops repeated ids, so equal sizes mean that no athlete fills two slots.
        EXPECT_EQ(QSet<Id>(lineup.begin(), lineup.end()).size(), positions.size());
        EXPECT_LE(slate.end() - slate.start(), 20min);
    }
    EXPECT_GT(circuits, 30);
}

TEST_F(Contests, PrizesFollowTheStructure)
{
    // Six entries at 25 make a pool of 150. Two winners share it 90 and 60, but three get 90, 37
    // and 21, which is 148, so prizes need not use up the pool. Under fiftyFifty half the field,
    // three of six, gets back twice the fee. The closing 0 of each row is the first rank that wins
    // nothing.
    const std::map<int, std::vector<int>> expected{{1, {150, 0}},
                                                   {2, {90, 60, 0}},
                                                   {3, {90, 37, 21, 0}},
                                                   {5, {90, 30, 16, 9, 4, 0}},
                                                   {fiftyFifty, {50, 50, 50, 0}}};
    for (const auto& [winners, prizes] : expected) {
        const Contest cup{.size = 6,
                          .fee = Money::whole(25),
                          .winners = winners,
                          .slate = Slate::next(*findLeague(701), now())};
        for (int rank = 1; rank <= std::ssize(prizes); ++rank)
            EXPECT_EQ(cup.prize(rank), Money::whole(prizes[rank - 1])) << winners << " " << rank;
    }
}

TEST_F(Contests, APrivateContestIsPlayedAndPaidOnce)
{
    // With two winners among two entries both are paid, so the payout can be checked for each of
    // them.
    create({{"winners", 2}});
    EXPECT_TRUE(inLobby(bob));
    EXPECT_FALSE(inLobby(cat));
    EXPECT_FALSE(inLobby({}));
    // The day's next slate moves on, and the creator's does not.
    advance(6min);
    EXPECT_EQ(refusalCode(enter(cat, team())), 403);
    const QString entry = enter(ann, team())["entry_id"].toString();
    EXPECT_EQ(enter(bob, team(1))["fee"].toDouble(), 100);
    // Somebody else's entry is answered as if it didn't exist, for changing as well as for
    // reading.
    EXPECT_EQ(refusalCode(send(bob, "fantasy/update", entry, team(2))), 404);
    EXPECT_EQ(refusalCode(get(bob, "fantasy/entry", {{"id", entry}})), 404);
    EXPECT_EQ(refusalCode(send(ann, "fantasy/update", entry, team(2))), 0);
    // The fee of 100 was taken from 5000 once; the update cost nothing.
    EXPECT_EQ(purse(ann), 4900);

    // Entries are locked from the very second of the start, not just after it.
    setNow(start);
    EXPECT_EQ(refusalCode(send(ann, "fantasy/update", entry, team())), 555);
    advance(9min);
    const QJsonValue live = list(ann, "fantasy/my")[0];
    EXPECT_EQ(live["status"], "STARTED");
    EXPECT_TRUE(list(ann, "fantasy/history").isEmpty());

    advance(9min);
    // What follows must survive the restart: the updated lineup, the score and the payout still to
    // come.
    restart();
    const QJsonObject details = get(ann, "fantasy/entry", {{"id", entry}});
    EXPECT_EQ(details["team"][8]["guid"], team(2).at(8)["guid"]);
    double points = 0;
    for (const QJsonValue player : details["team"].toArray())
        points += player["points"].toDouble();
    // The contest's total is rounded apart from the players' points, hence the tolerance.
    EXPECT_NEAR(details["contest"]["points"].toDouble(), points, 0.01);
    EXPECT_GT(points, live["points"].toDouble());
    EXPECT_GE(details["players"][0]["points"].toDouble(), details["players"][1]["points"].toDouble());

    advance(1h);
    for (const Player& player : {ann, bob}) {
        const QJsonValue result = list(player, "fantasy/history")[0];
        // The pool is 200, split 120 to 80. Together the purses get back to 10'000, so the house
        // keeps nothing of a private contest.
        EXPECT_EQ(result["win"].toDouble(), result["rank"] == 1 ? 120 : 80);
        EXPECT_EQ(purse(player), 4900 + result["win"].toDouble());
        // An assertion, because the next line reads the first element; one notification also means
        // the contest was settled once, however often it was looked at.
        ASSERT_EQ(notifications(player).size(), 1);
        EXPECT_EQ(notifications(player)[0].integer("bet_code"), 1);
    }
    EXPECT_EQ(purse(ann) + purse(bob), 10'000);
}

TEST_F(Contests, AnUnfilledContestIsRefunded)
{
    create({{"public", 1}, {"size", 50}, {"multiple", 1}});
    // Multiple entries are allowed here, so ann pays twice: 5000 - 2 * 100 = 4800. Two of 50
    // places are taken at the start, and both fees come back.
    enter(ann, team());
    enter(ann, team());
    EXPECT_EQ(purse(ann), 4800);
    setNow(start + 2h);
    EXPECT_EQ(purse(ann), 5000);
    EXPECT_EQ(list(ann, "fantasy/my").at(1)["status"], "CANCELLED");
    EXPECT_EQ(notifications(ann).at(0).integer("bet_code"), 2);
}

TEST_F(Contests, RefusesBadEntriesAndChargesNothing)
{
    create({{"public", 1}});
    const auto changed = [&](int slot, const QJsonValue& guid) {
        QJsonArray lineup = team();
        lineup[slot] = QJsonObject{{"pindex", slot}, {"guid", guid}};
        return lineup;
    };
    QJsonArray incomplete = team();
    incomplete.removeLast();
    // In turn: a missing goalie, the dearest lineup, one athlete in two slots, a goalie on the
    // left wing, and an unknown guid.
    for (const QJsonArray& lineup : {incomplete, team(0, true), changed(1, team().at(0)["guid"]),
                                     changed(0, team(1).at(8)["guid"]), changed(0, "1")})
        EXPECT_EQ(refusalCode(enter(ann, lineup)), 422);
    EXPECT_EQ(purse(ann), 5000);

    EXPECT_EQ(refusalCode(enter(ann, team())), 0);
    // Tried while a place is still free, so the cause can only be the earlier entry. Bob then
    // takes the second and last place, and cat is turned away because the contest is full.
    EXPECT_EQ(enter(ann, team())["cause"], "You have already entered this contest");
    EXPECT_EQ(refusalCode(enter(bob, team())), 0);
    EXPECT_EQ(enter(cat, team())["cause"], "This contest is full");

    // One chip more than cat's purse of 5000. The call also renews `start` for the clock jump
    // below.
    create({{"public", 1}, {"fee", 5001}});
    EXPECT_EQ(refusalCode(enter(cat, team())), 402);
    setNow(start);
    EXPECT_EQ(refusalCode(enter(cat, team())), 555);
    EXPECT_EQ(purse(cat), 5000);
}

TEST_F(Contests, RefusesBadContests)
{
    // Each map spoils the valid default contest. A second field is there where the fault lies in
    // the combination, such as a head contest for four.
    const std::vector<QVariantMap> faults{{{"name", QString(51, 'x')}},
                                          {{"size", 101}},
                                          {{"fee", 0}},
                                          {{"winners", 4}},
                                          {{"winners", 50}, {"size", 3}},
                                          {{"type", "head"}, {"size", 4}},
                                          {{"sport", "GOLF"}},
                                          {{"start_time", 7}},
                                          {{"date", "soon"}},
                                          {{"ids", ""}},
                                          {{"ids", signUp("dan").id}},
                                          {{"hs_league", 102}}};
    for (const QVariantMap& fault : faults) {
        const int code = refusalCode(create(fault));
        EXPECT_TRUE(code == 422 || code == 403) << fault.firstKey().toStdString() << code;
    }
}

TEST_F(Contests, TheHouseKeepsTheLobbyStockedAndFillsItsContests)
{
    const QJsonArray lobby = list(ann, "fantasy/lobby");
    // Looking at the lobby again must not stock it with further contests.
    EXPECT_EQ(list(ann, "fantasy/lobby"), lobby);
    QSet<QString> codes;
    QJsonValue chosen;
    for (const QJsonValue each : lobby) {
        codes += each["league"].toString();
        // The undefined starting value counts as size 0, so the first NHL contest is taken and
        // only a larger one replaces it.
        if (each["league"] == "NHL" && each["size"].toInt() > chosen["size"].toInt())
            chosen = each;
    }
    EXPECT_EQ(codes, QSet<QString>({"NFL", "NBA", "MLB", "NHL", "1", "2", "3"}));

    create({{"start_time", chosen["uDate"].toInteger()}}); // so that team() picks from the same slate
    // From here on the helpers mean the house's contest; the one just created only served to fix
    // ann's slate.
    contest = chosen["id"].toString();
    EXPECT_EQ(get("fantasy/players", {{"league", "NHL"}, {"dates", chosen["dates"].toString()}}),
              get(ann, "fantasy/players", {{"league", "NHL"}, {"dates", today()}}));
    EXPECT_EQ(refusalCode(enter(ann, team())), 0);

    advance(1h);
    const QJsonValue result = list(ann, "fantasy/history")[0];
    // Ann was the only person to enter, so the house must have taken all the other places.
    EXPECT_EQ(result["entries"], chosen["size"]);
    EXPECT_EQ(purse(ann), 5000 - chosen["fee"].toDouble() + result["win"].toDouble());
    EXPECT_GT(list(ann, "fantasy/lobby").size(), 20);
    EXPECT_EQ(refusalCode(send(ann, "fantasy/enter", lobby[0]["id"].toString(), team())), 555);
}

} // namespace
} // namespace server::fantasy
