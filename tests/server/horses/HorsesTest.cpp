/*
 * Tests horse racing from the schedule to the payout, through requests and directly on races and
 * totes. The clock decides what can be seen and bet on, so tests take a race from the current
 * schedule, place wagers before its start and then move the time to its end. The fixture's bet()
 * wagers as ann, and the balance is compared with what the published results promise.
 */
#include "server/core/Calendar.h"
#include "server/horses/Tote.h"
#include "support/server/ServerClient.h"

#include <QSet>

namespace server {
namespace {

class Racing : public testing::Test, protected ServerClient {
protected:
    QJsonArray races(const char* action, const QString& origin, const QString& date = {})
    {
        // Uses the first track listed for the origin. If there is none, the code is empty and the
        // second request goes out with it.
        const QJsonObject track =
            get("horses/tracks", {{"origin", origin}, {"date", date}})["tracks"][0].toObject();
        return get(action, {{"origin", origin}, {"track", track["code"].toString()}, {"date", date}})["races"]
            .toArray();
    }
    // No leading zeros, as in 2027-3-9, and counted by the Eastern day, which can differ from the
    // UTC one.
    static QString dayOf(const Race& race)
    {
        return toEastern(race.start).toLocalTime().toString("yyyy-M-d");
    }
    // The last race leaves the most time for betting. It depends on the current clock, and value()
    // throws if the listed id can't be found.
    Race lastRace(const QString& origin)
    {
        return findRace(races("horses/schedule", origin).last()["id"].toString().toLongLong()).value();
    }
    QJsonObject bet(const Race& race, const QString& type, const QString& combos,
                    const QVariantMap& fields = {})
    {
        // The amount is per combination and the risk is the total: "1-2|2-1" at 20 each risks 40.
        // Later fields replace these, which is how a test sends a wrong total.
        QVariantMap form{{"event_id", race.id()},
                         {"bet_type", type},
                         {"bet_combos", combos},
                         {"amount", 20},
                         {"risk", 20 * combos.split('|').size()}};
        form.insert(fields);
        return post(ann, "horses/create_wager", form);
    }

    Player ann = signUp();
};

TEST_F(Racing, EveryOriginAlwaysHasARaceComingAndBetweenThemEveryBetIsOffered)
{
    QSet<QString> types;
    // Through the night on which the clocks go forward.
    setNow(toInstant(QDateTime({2027, 3, 13}, {22, 1}, Qt::UTC)));
    // Steps of 187 minutes hit a different minute of the hour each time: 22:01, 01:08, 04:15 and
    // so on to 19:50 the next day. The US change at 07:00 UTC falls just before the fourth.
    for (int step = 0; step < 8; ++step, advance(187min)) {
        for (const char* origin : {"us", "uk", "jp"}) {
            // Starts far above the limit, so a schedule with no race to come fails as well.
            Seconds wait = 24h;
            for (const QJsonValue race : races("horses/schedule", origin)) {
                if (const Instant start{Seconds(race["uDate"].toInteger())}; start >= now())
                    wait = std::min(wait, start - now());
                for (const QJsonValue type : race["betTypes"].toArray())
                    types += type.toString();
            }
            EXPECT_LE(wait, 20min) << origin << step;
        }
    }
    EXPECT_EQ(types, QSet<QString>({"Win/Place/Show", "Win/Place", "Win/Show", "Exacta", "Trifecta",
                                    "Superfecta", "Quinella", "Bracket"}));
    EXPECT_EQ(refusalCode(get("horses/tracks", {{"origin", "fr"}})), 404);
}

TEST_F(Racing, AResultIsHiddenUntilItsRaceIsOver)
{
    const Race race = lastRace("us");
    const QVariantMap query{{"origin", "us"}, {"track", race.track->code}, {"date", dayOf(race)}};
    // One second before the end only the earlier races have results; at the end itself this one
    // joins them.
    setNow(race.end() - 1s);
    EXPECT_EQ(get("horses/results", query)["races"].toArray().size(), race.number - 1);
    advance(1s);
    EXPECT_EQ(get("horses/results", query)["races"].toArray().size(), race.number);
}

TEST_F(Racing, TodayHasItsResultsWhileTheEasternDayLagsBehind)
{
    // 01:00 UTC on the 11th is still 20:00 on the 10th in Eastern time. Asking for the 11th must
    // give results all the same, while the 12th has no tracks yet.
    setNow(toInstant(QDateTime({2027, 3, 11}, {1, 0}, Qt::UTC)));
    const QJsonArray today = races("horses/results", "us", "2027-3-11");
    ASSERT_FALSE(today.isEmpty());
    EXPECT_LE(now() - Instant(Seconds(today.last()["uDate"].toInteger())), 22min);
    EXPECT_TRUE(
        get("horses/tracks", {{"origin", "us"}, {"date", "2027-3-12"}})["tracks"].toArray().isEmpty());
}

TEST_F(Racing, EveryPoolPaysWhatTheResultsShow)
{
    for (const char* origin : {"us", "uk", "jp"}) {
        const Race race = lastRace(origin);
        const std::vector<int> order = race.finish();
        const auto first = [&](int count) { return combinationText({order.begin(), order.begin() + count}); };
        // The finishing order holds horse numbers counted from 1, the field is indexed from 0:
        // horse 4 is field()[3].
        const auto postOf = [&](int place) { return race.field()[order[place] - 1].post; };
        // Place is backed with the second horse and Show with the third, so these pools must pay
        // more than the winner. The Quinella is written in reverse because its order must not
        // matter, and the Bracket goes by posts instead of horse numbers.
        const QMap<QString, QString> winning{{"Win", first(1)},
                                             {"Place", QString::number(order[1])},
                                             {"Show", QString::number(order[2])},
                                             {"Exacta", first(2)},
                                             {"Trifecta", first(3)},
                                             {"Superfecta", first(4)},
                                             {"Quinella", combinationText({order[1], order[0]})},
                                             {"Bracket", combinationText({postOf(0), postOf(1)})}};

        // One bet of 20 on each pool plus the two losing ones below.
        double expected = chips(ann) - 20 * double(race.pools().size() + 2);
        for (const Pool pool : race.pools())
            ASSERT_EQ(refusalCode(bet(race, poolName(pool), winning[poolName(pool)])), 0);
        bet(race, "Win", QString::number(order[1]));
        bet(race, "Exacta", combinationText({order[1], order[0]}));
        EXPECT_NEAR(chips(ann), expected, 0.001);

        // Nothing settles before this moment; the balance above has only the stakes taken off.
        setNow(race.end());
        const QJsonValue result =
            get("horses/results",
                {{"origin", origin}, {"track", race.track->code}, {"date", dayOf(race)}})["races"]
                .toArray()
                .last();
        const QJsonValue places = result["places"];
        // The results quote payouts per chip staked, hence the factor of 20. A value that isn't
        // given reads as 0 and adds nothing.
        expected += 20 * (places[0]["winv"].toDouble() + places[1]["placev"].toDouble() +
                          places[2]["showv"].toDouble());
        for (const QJsonValue type : result["types"].toArray())
            expected += 20 * type["paid"].toDouble();
        EXPECT_NEAR(chips(ann), expected, 0.001) << origin;
    }
    QMap<qint64, int> codes;
    for (const Row& row : notifications(ann))
        ++codes[row.integer("bet_code")];
    // Code 1 counts the 17 winning bets, one per pool offered at the three origins; code 2 the two
    // losing bets at each, six in all.
    EXPECT_EQ(codes, (QMap<qint64, int>{{1, 17}, {2, 6}}));
}

TEST_F(Racing, BackingEveryHorseLosesTheHousesShare)
{
    QMap<Pool, double> returned;
    double staked = 0;
    for (int day = 0; day < 30; ++day) {
        for (const Race& race : meeting(allTracks()[0], QDate(2027, 1, 1).addDays(day))) {
            const Tote tote(race);
            // Stands for one chip on every horse in a single pool. It is added once per race,
            // outside the pool loop, because each pool's return is divided by it separately.
            staked += double(tote.field().size());
            for (const Pool pool : {Pool::Win, Pool::Place, Pool::Show}) {
                for (const Combination& winner : tote.winners(pool))
                    returned[pool] += tote.dividend(pool, winner).chips();
            }
        }
    }
    // About 86 of 100 chips come back; the tolerance allows for the chance in 30 days of races.
    for (const double sum : returned)
        EXPECT_NEAR(sum / staked, 0.86, 0.1);
}

TEST_F(Racing, ABadWagerIsRefusedAndCostsNothing)
{
    const Race race = lastRace("us");
    // A valid bet is 20 on each combination. The rows include a repeated horse, a repeated
    // combination, a total of 20 where two combinations need 40, and a stake one chip above the
    // purse.
    const struct {
        const char* type;
        const char* combos;
        QVariantMap fields;
        int code;
    } cases[] = {
        {"Bracket", "1-2", {}, 422},
        {"Exacta", "1-1", {}, 422},
        {"Exacta", "1-2|1-2", {}, 422},
        {"Exacta", "1-2-3", {}, 422},
        {"Win", "99", {}, 422},
        {"Win", "", {}, 422},
        {"Exacta", "1-2|2-1", {{"risk", 20}}, 422},
        {"Win", "1", {{"amount", 19}, {"risk", 19}}, 422},
        {"Win", "1", {{"amount", 10'001}, {"risk", 10'001}}, 402},
        {"Win", "1", {{"event_id", -5}}, 404},
    };
    for (const auto& [type, combos, fields, code] : cases)
        EXPECT_EQ(refusalCode(bet(race, type, combos, fields)), code) << type << ' ' << combos;
    setNow(race.start + 1s);
    EXPECT_EQ(bet(race, "Win", "1")["cause"].toString(), "This race has already started");
    EXPECT_EQ(chips(ann), 10'000);
}

TEST_F(Racing, InARoomTheRoomsPursePaysWithinItsLimit)
{
    const Player owner = signInSocial(0);
    // Replaces the player from the fixture, so that bet() wagers as the guest of the room.
    ann = signInSocial(1);
    grant(owner, 25, Purse::Tokens);
    post(owner, "pitboss/create", {{"name", "The Den"}});
    post(owner, "pitboss/invite", {{"ids", ann.id}});
    // The order matters: the room exists before ann is invited, and her entry is saved before she
    // accepts.
    post(owner, "pitboss/multisave", {{"data", QVariantMap{{idText(ann.id), QVariantMap{{"next", "1"}}}}}});
    post(ann, "pitboss/accept", {{"id", owner.id}});

    const auto stake = [&](int amount) {
        return refusalCode(
            bet(lastRace("uk"), "Win", "1", {{"room_id", owner.id}, {"amount", amount}, {"risk", amount}}));
    };
    EXPECT_EQ(stake(501), 403);
    EXPECT_EQ(stake(500), 0);
    // The purse held 2500 before the accepted 500; the refused 501 took nothing, and her own chips
    // stay untouched.
    EXPECT_EQ(chips(ann, Purse::Room, owner.id), 2000);
    EXPECT_EQ(chips(ann), 10'000);
}

} // namespace
} // namespace server
