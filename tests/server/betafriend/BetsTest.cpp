/*
 * Plays whole bets between friends through the server's routes, from the offer through the answers
 * and the verdict to the payout, and checks refusal codes, chips and notifications. create() and
 * createOn() remember the newest bet, and act() and the queries work on it. Bets on games are
 * settled by moving the clock to the end of the game instead of by a referee.
 */
#include "server/betafriend/Course.h"
#include "server/betafriend/Settling.h"
#include "support/server/ServerClient.h"
#include "support/server/SportsFixtures.h"

namespace server::betafriend {
namespace {

using Codes = std::vector<qint64>;

class FriendBets : public testing::Test, protected ServerClient {
protected:
    /// Alex against Billie, with Casey to judge: $150 to win $100, against $100 to win $130.
    QJsonObject create(const QVariantMap& changes = {})
    {
        QVariantMap fields{{"type", "personal"},      {"title", "Race"},     {"description", "To the lake"},
                           {"amount", 100},           {"odd1", -150},        {"odd2", 130},
                           {"friend_ids", billie.id}, {"ref_ids", casey.id}, {"public", 1}};
        // Given fields replace the defaults of the same name, so a test states just what differs.
        fields.insert(changes);
        const QJsonObject reply = post(alex, "bet/create", fields);
        bet = reply["bet"]["event_id"].toString();
        return reply;
    }

    // Stores a pick as a wager of alex and offers a bet on it, one minute before the game starts
    // so that it can still be accepted. The price must be passed on as odd1, and changes may even
    // replace the wager.
    QJsonObject createOn(const Pick& pick, const QVariantMap& changes = {})
    {
        setNow(pick.startsAt() - 1min);
        const QJsonObject stored = post(alex, "wager/create_straight_wager", straightFields(pick, 100, 2));
        QVariantMap fields{
            {"type", "sports"}, {"wager_id", stored["wager"]["id"].toString()}, {"odd1", pick.offer.price}};
        fields.insert(changes);
        return create(fields);
    }

    int act(const Player& player, const QString& action, QVariantMap fields = {})
    {
        // The id goes out under both names, which lets one helper serve every action.
        fields["id"] = fields["event_id"] = bet;
        return refusalCode(post(player, "bet/" + action, fields));
    }

    // Returns the codes that came since the last call for this player, oldest first. Reading uses
    // them up, so a test that skips a call sees those codes in the next one.
    Codes codes(const Player& player)
    {
        Codes found;
        for (const Row& row : notifications(player))
            found.push_back(row.integer("bet_code"));
        return found;
    }

    QJsonArray list(const Player& player, const QString& name)
    {
        return get(player, "bet/" + name)["schedule"].toArray();
    }

    // The social profiles are friends of each other; stranger signs up by mail and is not one of
    // their friends.
    Player alex = signInSocial(0), billie = signInSocial(1), casey = signInSocial(2), devon = signInSocial(3);
    Player stranger = signUp();
    QString bet;
};

TEST_F(FriendBets, EveryPlayerStakesAndIsPaidOnTheTermsOfHisSide)
{
    create({{"team_ids", devon.id}});
    EXPECT_EQ(codes(billie), Codes{1});
    EXPECT_EQ(codes(casey), Codes{2});
    EXPECT_EQ(codes(devon), Codes{13});
    const auto sideOf = [&](const Player& player) {
        return get(player, "bet/get", {{"id", bet}}).value("bet")["side"].toString();
    };
    EXPECT_EQ((QStringList{sideOf(devon), sideOf(billie), sideOf(casey)}),
              (QStringList{"team", "opponent", ""}));

    for (const Player& player : {billie, casey, devon})
        EXPECT_EQ(act(player, "accept"), 0);
    EXPECT_EQ(chips(devon), 9850);
    EXPECT_EQ(codes(casey), Codes{9});
    advance(1h);
    restart();
    EXPECT_EQ(act(casey, "winner", {{"winner", "team"}}), 0);

    // The stakes are not a shared pot: alex and devon each win 100 on a risk of 150, while billie
    // loses 100 once. The referee neither pays nor earns.
    EXPECT_EQ((std::array{chips(alex), chips(devon), chips(billie), chips(casey)}),
              (std::array<double, 4>{10100, 10100, 9900, 10000}));
    EXPECT_EQ(codes(alex), (Codes{6, 7, 8, 14, 10}));
    EXPECT_EQ(codes(billie), (Codes{8, 11}));
    EXPECT_EQ(codes(casey), Codes{});
}

TEST_F(FriendBets, OnlyAnInviteeAnswersAndOnlyARefereeDecidesEachOnce)
{
    create();
    const QVariantMap verdict{{"winner", "opponent"}};
    EXPECT_EQ(refusalCode(get(stranger, "bet/get", {{"id", bet}})), 403);
    // Code 403 means the wrong person, 422 the right person at the wrong time. Alex made the offer
    // and cannot answer it himself.
    for (const Player& player : {stranger, alex, devon}) {
        EXPECT_EQ(act(player, "accept"), 403);
        EXPECT_EQ(act(player, "decline"), 403);
    }
    // A referee who has not accepted yet counts as none; once he has, the verdict still waits for
    // the opponent.
    EXPECT_EQ(act(casey, "winner", verdict), 403);
    act(casey, "accept");
    EXPECT_EQ(act(casey, "winner", verdict), 422);
    EXPECT_TRUE(list(casey, "refschedule").isEmpty());

    act(billie, "accept");
    EXPECT_EQ(act(billie, "accept"), 422);
    EXPECT_EQ(act(billie, "decline"), 422);
    for (const Player& player : {stranger, alex, billie})
        EXPECT_EQ(act(player, "winner", verdict), 403);
    EXPECT_EQ(act(casey, "winner", verdict), 0);
    EXPECT_EQ(act(casey, "winner", {{"winner", "team"}}), 422);
    EXPECT_EQ(chips(billie), 10130);
}

TEST_F(FriendBets, ABadOfferIsRefusedAndCostsNothing)
{
    const QList<QVariantMap> faults{{{"friend_ids", ""}},
                                    {{"ref_ids", ""}},
                                    {{"ref_ids", billie.id}},
                                    {{"team_ids", alex.id}},
                                    {{"friend_ids", stranger.id}},
                                    {{"odd1", 50}},
                                    {{"odd2", 1010}},
                                    {{"amount", -1}},
                                    {{"amount", 6668}},
                                    {{"type", "other"}}};
    for (const QVariantMap& fault : faults)
        EXPECT_NE(refusalCode(create(fault)), 0) << fault.firstKey().toStdString();
    EXPECT_EQ(chips(alex), 10000);
    EXPECT_EQ(codes(billie), Codes{});

    // Alex can afford his 3,000, but at -1000 billie would have to stake 20,000. She cannot
    // accept, yet must still be able to decline.
    create({{"amount", 2000}, {"odd2", -1000}});
    EXPECT_EQ(act(billie, "accept"), 402);
    EXPECT_EQ(act(billie, "decline"), 0);
}

TEST_F(FriendBets, ABetThatCannotGoAheadReturnsEveryStake)
{
    create({{"team_ids", devon.id}});
    act(devon, "decline");
    act(billie, "accept");
    // A bet without a referee cannot go on, although the opponent has accepted. The chips compared
    // at the end cover this bet and the next.
    act(casey, "decline");
    EXPECT_EQ(codes(alex), (Codes{15, 6, 4, 5}));

    create({{"friend_ids", QString("%1,%2").arg(billie.id).arg(devon.id)}});
    act(billie, "decline");
    // With billie out, the remaining invitee is named as the opponent.
    EXPECT_EQ(list(alex, "schedule").at(0)["bettee_name"].toString(), "Devon Achebe");
    // Devon never answers, so the offer lapses and he is told so.
    advance(std::chrono::days(7));
    EXPECT_EQ(codes(devon), Codes{16});
    EXPECT_EQ(act(devon, "accept"), 422);
    EXPECT_EQ(chips(alex), 10000);
    EXPECT_EQ(chips(billie), 10000);
    EXPECT_TRUE(list(alex, "schedule").isEmpty());
}

TEST_F(FriendBets, SideBetsAreForFriendsWithNoPartInAPublicActiveBet)
{
    const QVariantMap side{{"side", "opponent"}, {"amount", 50}};
    create({{"public", 0}});
    act(billie, "accept");
    act(casey, "accept");
    EXPECT_EQ(act(devon, "createon", side), 403);

    create();
    act(billie, "accept");
    // The bet is public now but not active until the referee has accepted too.
    EXPECT_EQ(act(devon, "createon", side), 403);
    act(casey, "accept");
    for (const Player& player : {stranger, alex, casey})
        EXPECT_EQ(act(player, "createon", side), 403);
    EXPECT_EQ(act(devon, "createon", side), 0);
    EXPECT_EQ(codes(alex).back(), 12);

    act(casey, "winner", {{"winner", "opponent"}});
    // The side bet pays on the terms of its side: 50 at +130 wins 65.
    EXPECT_EQ(chips(devon), 10065);
    EXPECT_EQ(act(devon, "createon", side), 403);
}

TEST_F(FriendBets, AGameLineIsGradedByTheScore)
{
    for (const Result result : {Result::Won, Result::Lost, Result::Pushed}) {
        const Pick pick = picksEnding(result, now() + 5min).at(0);
        // The chips carry over from one round to the next, so each result is measured as a change.
        const double alexBefore = chips(alex), billieBefore = chips(billie);
        ASSERT_EQ(refusalCode(createOn(pick, {{"team_ids", devon.id}})), 0);
        act(billie, "accept");
        setNow(pick.startsAt());
        // Nobody can join once the game has started, not even an invited team member.
        EXPECT_EQ(act(devon, "accept"), 422);

        setNow(pick.endsAt());
        const Terms terms = straightTerms(Money::whole(100), pick.offer.price);
        // The array is indexed by the result, so its order must follow that of the enum: won,
        // lost, pushed.
        EXPECT_EQ(chips(alex) - alexBefore,
                  (std::array{terms.toWin, -terms.risk, Money()}.at(size_t(result)).chips()));
        EXPECT_EQ(chips(billie) - billieBefore, (std::array{-100, 130, 0}.at(size_t(result))));
    }
}

TEST_F(FriendBets, ADrawnGameWinsOnlyForAPickOnTheDraw)
{
    constexpr Id soccer = 803;
    // Home has to come first, because billie's chips carry over: the draw returns her stake there,
    // then costs her 100 when alex has picked the draw.
    for (const Side side : {Side::Home, Side::Draw}) {
        const Game drawn =
            picksEnding(Result::Won, now() + 5min, soccer, Market::MoneyLine, Side::Draw).at(0).game;
        ASSERT_EQ(refusalCode(createOn(pickOn(drawn, Market::MoneyLine, side))), 0);
        act(billie, "accept");
        setNow(drawn.end());
        EXPECT_EQ(chips(billie), side == Side::Draw ? 9900 : 10000);
    }
}

TEST_F(FriendBets, ABetOnAPartOfAGameSaysSo)
{
    const Game game = picksEnding(Result::Won, now() + 5min).at(0).game;
    const Pick half = pickOn(game, Market::Total, Side::Home, "1H");
    EXPECT_EQ(createOn(half).value("bet")["title"].toString(), QString("Race (%1)").arg(half.period->name));
}

TEST_F(FriendBets, APickServesOneBetOfItsOwnerOnItsOwnTerms)
{
    const Pick pick = picksEnding(Result::Won, now() + 5min).at(0);
    // The bet must be for the amount of the stored wager, which is 100.
    EXPECT_EQ(refusalCode(createOn(pick, {{"amount", 200}})), 422);
    const auto store = [&](const Player& player, int mode) {
        return post(player, "wager/create_straight_wager", straightFields(pick, 100, mode))
            .value("wager")["id"]
            .toString();
    };
    const QString own = store(alex, 2);
    EXPECT_EQ(refusalCode(createOn(pick, {{"wager_id", own}})), 0);
    // Refused are a wager that already serves a bet, one that belongs to somebody else and one
    // stored in another mode.
    for (const QString& wager : {own, store(billie, 2), store(alex, 0)})
        EXPECT_EQ(refusalCode(createOn(pick, {{"wager_id", wager}})), 404);

    setNow(pick.startsAt());
    // Billie has not accepted by the start of the game, so the offer lapses. The single code shows
    // that the refused attempts left no bets behind.
    EXPECT_EQ(codes(alex), Codes{16});
}

TEST_F(FriendBets, HouseUsersLetOnePersonPlayAlone)
{
    std::vector<User> house;
    run([&](Context& context) { house = houseUsers(context); });
    create({{"friend_ids", house[0].id}, {"ref_ids", house[1].id}});
    // House users do not answer within the request; both their answer and their verdict need time
    // to pass.
    EXPECT_EQ(codes(alex), Codes{});
    advance(houseAnswerDelay + houseJudgingDelay);
    const QString winner = list(alex, "schedule").at(0)["winner"].toString();
    // The verdict may go either way, but there must be one: an undecided bet would otherwise be
    // taken for a loss in the next check.
    ASSERT_NE(winner, "");
    EXPECT_EQ(chips(alex), winner == "team" ? 10100 : 9850);

    // The house users bet among themselves, and as friends of every user they give even a newcomer
    // something to bet on.
    bet = list(stranger, "onafriendlist").at(0)["event_id"].toString();
    EXPECT_EQ(act(stranger, "createon", {{"side", "team"}, {"amount", 100}}), 0);
    advance(10min);
    EXPECT_EQ(codes(stranger).size(), 1u);
    EXPECT_EQ(list(stranger, "onafriendlist").size(), 3);
}

} // namespace
} // namespace server::betafriend
