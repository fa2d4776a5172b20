/*
 * Checks the fantasy rules without a screen: reading the server's records, filling a lineup under
 * the salary cap, filtering and sorting players, judging the contest form, and working out payouts
 * and standings. Inputs are small JSON texts or objects built on the spot, and moments in time are
 * passed in, so the outcome does not hang on the real clock. Several tests carry one object
 * through a series of steps, where each expectation rests on the steps before it.
 */
#include "Utils/Log.h"
#include "fantasy/rules/ContestForm.h"
#include "fantasy/rules/PlayerFilters.h"
#include "fantasy/rules/Results.h"

namespace fantasy {
namespace {

FantasyContest contestOf(const char* json)
{
    return FantasyContest(Json::parse(json));
}

// The name doubles as the guid, so a test can look a player up by the name it gave.
FantasyPlayer player(const QString& name, const QString& position, double salary = 0)
{
    return FantasyPlayer(
        QJsonObject{{"guid", name}, {"name", name}, {"position", position}, {"salary", salary}});
}

TEST(FantasyRecords, ReadWhateverTheServerSends)
{
    // The entry id and the fee are too large for 32 bits. The fee is also a string, and
    // 3,000,000,000 x 4 still gives 12e9.
    const FantasyContest full = contestOf(
        R"({"entry_id": 5000000000, "public": "1", "multiple": true, "fee": "3000000000", "size": "4"})");
    EXPECT_EQ(full.entryId, "5000000000");
    EXPECT_TRUE(full.isPublic && full.isMultiple);
    EXPECT_EQ(full.getPrizePool(), 12e9);

    // A 2 does not count as true, and a size that is no number makes the prize pool NaN instead of
    // 0. Without a date the start is 0, so the contest counts as started one second later.
    const FantasyContest bare = contestOf(R"({"public": 2, "size": []})");
    EXPECT_FALSE(bare.isPublic || bare.isMultiple);
    EXPECT_TRUE(std::isnan(bare.getPrizePool()));
    EXPECT_EQ(bare.status, "");
    EXPECT_EQ(bare.uDate, 0);
    EXPECT_TRUE(bare.hasStarted(QDateTime::fromSecsSinceEpoch(1)));

    // Two players claim slot 3, once as a number and once as a string, and the later one takes it.
    // Slots 10 and -1 do not exist, so "c" and "d" are dropped.
    const FantasyTeam team(Json::parse(R"([{"pindex": 3, "guid": "a"}, {"pindex": "3", "guid": "b"},
                                           {"pindex": 10, "guid": "c"}, {"pindex": -1, "guid": "d"}])"));
    EXPECT_EQ(team.fantasyPlayers[3]->guid, "b");
    EXPECT_FALSE(team.getPlayer("a") || team.getPlayer("c") || team.getPlayer("d"));

    // As a number or a string, 7 is the same guid. The first record stays, and the two repeats are
    // each noted in the log.
    const auto players = FantasyPlayer::getVector(
        Json::parse(R"([{"guid": 7, "name": "first"}, {"guid": "7"}, {"guid": 7}])"));
    ASSERT_EQ(players.size(), 1);
    EXPECT_EQ(players[0].name, "first");
    EXPECT_EQ(Utils::getDebugTrace(2).count("Same GUID!"), 2);
}

TEST(FantasyRecords, AContestFindsItsLeague)
{
    EXPECT_EQ(contestOf(R"({"sport": "HOCKEY", "league": "NHL"})").leagueIndex(), 9);
    // The league may come as a code in a string instead of its name. A league that does not belong
    // to the sport gives no index.
    EXPECT_EQ(contestOf(R"({"sport": "BASEBALL", "league": "3"})").leagueIndex(), 7);
    EXPECT_EQ(contestOf(R"({"sport": "SOCCER", "league": "NFL"})").leagueIndex(), std::nullopt);
    FantasyContest school = contestOf(R"({"sport": "2"})");
    // With the school provider the sport's code is enough, and no league is needed.
    school.provider = Provider::HighSchool;
    EXPECT_EQ(school.leagueIndex(), 5);
}

TEST(FantasyLineup, FillsSlotsInOrderAndCountsTheCap)
{
    const std::vector<Slot> football = sportsTeams("FOOTBALL");
    FantasyTeam team;
    // The three receivers take slots 3, 4 and 5 in turn, and a fourth finds none free.
    for (const char* name : {"a", "b", "c"})
        EXPECT_TRUE(team.accept(player(name, "WR", 20'500), football));
    EXPECT_FALSE(team.accept(player("d", "WR"), football));
    EXPECT_EQ(team.getPlayer("c")->pindex, 5);
    // The cap does not stop a player from being accepted: 60,000 - 3 x 20,500 = -1,500.
    EXPECT_EQ(team.remainingSalary(football), -1500);

    // New prices reach players already in the team, matched by guid: 60,000 - 1,000,000 - 2 x
    // 20,500 = -981,000.
    team.reprice({player("a", "WR", 1'000'000)});
    EXPECT_EQ(team.remainingSalary(football), -981'000);
    EXPECT_TRUE(team.toJsonText(football).startsWith(
        R"([{"fppg":0,"guid":"a","name":"a","pindex":3,"position":"WR","salary":1000000},)"));
    EXPECT_FALSE(team.isComplete(football));
    EXPECT_FALSE(team.isComplete(sportsTeams("GOLF")));
}

TEST(FantasyLineup, ListsAndSortsThePlayersLeft)
{
    const std::vector players{player("abe", "C", 900), player("Zed", "G", 10'000), player("", "C"),
                              player("Max", "C", 5000), player("Kim", "G")};
    FantasyTeam team;
    // Kim is in the team and therefore missing from the lists below, as is the player without a
    // name.
    team.accept(players.back(), sportsTeams("HOCKEY"));
    PlayerFilters filters;
    const auto listed = [&] {
        QStringList names;
        for (const FantasyPlayer* each : filters.apply(players, team))
            names += each->name;
        return names.join(' ');
    };
    // The filters keep their state from one step to the next. Repeated taps on a column run
    // upwards, then downwards, then back to the given order, and the next tap starts upwards
    // again; another column also starts upwards. Names compare by character code, so capitals come
    // before "abe". The fourth and fifth orders look alike because the given order happens to be
    // the names in reverse.
    for (const auto& [column, order] : {std::pair{Column::Salary, "abe Max Zed"},
                                        {Column::Salary, "Zed Max abe"},
                                        {Column::Name, "Max Zed abe"},
                                        {Column::Name, "abe Zed Max"},
                                        {Column::Name, "abe Zed Max"},
                                        {Column::Name, "Max Zed abe"}}) {
        filters.cycleSort(column);
        EXPECT_EQ(listed(), order);
    }
    // The position narrows the list while the sorting by name stays in force.
    filters.position = "C";
    EXPECT_EQ(listed(), "Max abe");

    // A figure that the server did not give is listed last, whichever way the column runs.
    std::vector<FantasyPlayer> rated;
    for (const char* json : {R"({"guid": "a", "FPPG": "x"})", R"({"guid": "b", "FPPG": 9})",
                             R"({"guid": "c"})", R"({"guid": "d", "FPPG": 3.5})"})
        rated.emplace_back(Json::parse(json));
    // Fresh filters drop both the position and the sorting, which would otherwise carry over.
    filters = {};
    filters.cycleSort(Column::FPPG);
    const auto guids = [&] {
        QString order;
        for (const FantasyPlayer* each : filters.apply(rated, team))
            order += each->guid;
        return order;
    };
    // Only "d" with 3.5 and "b" with 9 change places between the two directions; "a" and "c" keep
    // their given order at the end.
    EXPECT_EQ(guids(), "dbac");
    filters.cycleSort(Column::FPPG);
    EXPECT_EQ(guids(), "bdac");
}

TEST(FantasyForm, FindsItsFaultsInOrderAndBecomesARequest)
{
    using enum FormFault;
    const QDateTime now(QDate(2024, 3, 7), QTime(12, 0));
    const auto seconds = double(now.toSecsSinceEpoch());
    ContestForm form;
    // Each pair holds the fault expected now and the change that cures it and uncovers the next
    // one. Spaces count as a name, 51 characters are too many and 50 are allowed. The school sport
    // gives NoLeague twice, since a state without a league is not enough. Today is not a past
    // date, and a game that starts exactly now has not begun, while one a second earlier has.
    const std::vector<std::pair<FormFault, std::function<void()>>> mends{
        {EmptyName, [&] { form.name = QString(51, ' '); }},
        {LongName, [&] { form.name.chop(1); }},
        {NoSport, [&] { form.sport = &fantasySportsAndLeagues[5]; }},
        {NoLeague, [&] { form.schoolState = "TX"; }},
        {NoLeague, [&] { form.schoolLeague = "x-9", form.schoolLeagueLabel = "Valley"; }},
        {NoDate, [&] { form.day = now.date().addDays(-1); }},
        {PastDate, [&] { form.day = now.date(); }},
        {NoGames,
         [&] {
             form.firstGame = {seconds - 1, "noon"};
         }},
        {Begun, [&] { form.firstGame->uDate = seconds; }},
        {NoFee, [&] { form.fee = 7; }}};
    for (const auto& [fault, mend] : mends) {
        // The fault is read before the change is made, which also proves the order in which the
        // form checks.
        EXPECT_EQ(form.fault(now), fault);
        mend();
    }
    EXPECT_EQ(form.fault(now), std::nullopt);
    // The request for games writes the date without leading zeros, unlike the request for creation
    // below.
    EXPECT_EQ(form.gamesRequest(), QJsonObject({{"league", "x-9"}, {"dates", "2024-3-7"}, {"provider", 2}}));

    // Head to head overrules these settings: the request has size 2, one winner and no multiple
    // entries.
    form.size = 9;
    form.isMultiple = form.headToHead = true;
    EXPECT_EQ(creationRequest(form.contest(), {"4", "8"}), QJsonObject({{"name", form.name},
                                                                        {"type", "head"},
                                                                        {"public", 1},
                                                                        {"multiple", 0},
                                                                        {"size", 2},
                                                                        {"fee", 7},
                                                                        {"winners", 1},
                                                                        {"date", "2024-03-07"},
                                                                        {"start_time", seconds},
                                                                        {"sport", "BASKETBALL"},
                                                                        {"league", "Valley"},
                                                                        {"ids", "4,8"},
                                                                        {"hs_league", "x-9"},
                                                                        {"hs_state", "TX"}}));
    EXPECT_EQ(form.contest().leagueIndex(), 5);
}

TEST(FantasyResults, PayoutsFollowTheStructure)
{
    // The pool is 25 x 10 = 250. Places are paid in whole chips and need not use it up: 150 + 62 +
    // 35 = 247. Four winners have no structure and give an empty list. The 50 stands for the top
    // half, where five of ten entries get 250 / 5 = 50 each.
    const std::map<int, std::vector<Payout>> expected{
        {1, {{"1st", 250}}},
        {2, {{"1st", 150}, {"2nd", 100}}},
        {3, {{"1st", 150}, {"2nd", 62}, {"3rd", 35}}},
        {4, {}},
        {5, {{"1st", 150}, {"2nd", 50}, {"3rd", 27}, {"4th", 15}, {"5th", 7}}},
        {50, {{"Each TOP 50 Winner", 50}}}};
    for (const auto& [winners, payouts] : expected)
        EXPECT_EQ(payoutsOf(FantasyContest(QJsonObject{{"fee", 25}, {"size", 10}, {"winners", winners}})),
                  payouts)
            << winners;
}

TEST(FantasyResults, TheOwnEntryFollowsTheLeaders)
{
    const auto places = [](int entries, const QString& own) {
        QJsonArray players;
        // Place 1 has the id 101, so the id "112" below belongs to place 12. The ids are numbers
        // here and are still found by their text.
        for (int place = 1; place <= entries; ++place)
            players += QJsonObject{{"id", 100 + place}};
        QList<int> shown;
        for (const Standing& standing : EntryDetails(QJsonObject{{"players", players}}).leadersAnd(own))
            shown += standing.place;
        return shown;
    };
    // An entry beyond the first five is added after them. One already among them is not repeated,
    // and an unknown id adds nothing.
    EXPECT_EQ(places(20, "112"), QList({1, 2, 3, 4, 5, 12}));
    EXPECT_EQ(places(20, "105"), QList({1, 2, 3, 4, 5}));
    EXPECT_EQ(places(20, "none"), QList({1, 2, 3, 4, 5}));
    EXPECT_EQ(places(3, "102"), QList({1, 2, 3}));
}

} // namespace
} // namespace fantasy
