/*
 * Drives a private betting room through the server's own requests, from the invitation of a player
 * to the weekly renewal of his purse. The fixture leaves one paid week open for one player, so a
 * test begins with 2,500 room chips and 15 tokens. Tests act through wagers and casino changes,
 * then read the outcome from purses, reports and notification codes. Time is simulated: a wager
 * needs the clock to stand before its game, and results and renewals show once the clock has moved
 * on.
 */
#include "server/core/Calendar.h"
#include "server/core/Users.h"
#include "support/server/ServerClient.h"
#include "support/server/SportsFixtures.h"

using testing::ElementsAre;

namespace server {
namespace {

class Rooms : public testing::Test, protected ServerClient {
protected:
    Rooms()
    {
        // At 10 tokens a week, 25 pay for two weeks and leave 5, too few for a third. The renewal
        // test depends on that remainder.
        grant(owner, 25, Purse::Tokens);
        post(owner, "pitboss/create", {{"name", "The Den"}});
        post(owner, "pitboss/invite", {{"ids", player.id}});
        save({{"next", "1"}}); // 10 tokens; limits of 500 and 2,500
        post(player, "pitboss/accept", {{"id", owner.id}});
    }

    // Files the settings under the player's id as text, and returns 0 when they are accepted or
    // else the refusal code. Callers that ignore the result rely on later expectations to show
    // that the settings took hold.
    int save(const QVariantMap& settings)
    {
        return refusalCode(
            post(owner, "pitboss/multisave", {{"data", QVariantMap{{idText(player.id), settings}}}}));
    }

    // Works on its own copy of the fields and overwrites any room_id in them, so the request
    // concerns this room whatever the caller passed.
    QJsonObject inRoom(const QString& path, QVariantMap fields = {})
    {
        fields["room_id"] = owner.id;
        return post(player, path, fields);
    }

    QJsonObject wager(const Pick& pick, int stake)
    {
        return inRoom("wager/create_straight_wager", straightFields(pick, stake));
    }
    // A negative value takes chips out of the room purse and a positive one adds them: -900 turns
    // 2,500 into 1,600. The return value is the refusal code, not the new balance.
    int casino(double value) { return refusalCode(inRoom("wager/bchange", {{"value", value}, {"game", 2}})); }
    double roomChips() { return chips(player, Purse::Room, owner.id); }

    Pick upcoming(Result result)
    {
        const Pick pick = picksEnding(result, now()).at(0);
        // Without the maximum, a pick that starts in less than a minute would turn the clock back.
        setNow(std::max(now(), pick.startsAt() - 1min));
        return pick;
    }

    // Keeps the order in which the notifications are returned and drops those of other types, so
    // the result of a sports wager does not disturb the expected codes.
    QList<int> news(const Player& reader)
    {
        QList<int> codes;
        for (const Row& row : notifications(reader)) {
            if (row.text("bet_type") == "Pitboss")
                codes.append(row.as<int>("bet_code"));
        }
        return codes;
    }

    // Members are built before the constructor's body runs and in this order, after the
    // ServerClient base that signs them in. The body can therefore use both accounts at once.
    Player owner = signInSocial(0);
    Player player = signInSocial(1);
};

TEST_F(Rooms, AnAcceptedPlayerIsPaidForOnceAndPlaysWithinHisRightsAndLimits)
{
    // A second acceptance must fail without another charge: 25 tokens less 10 for one week leaves
    // 15.
    EXPECT_NE(refusalCode(post(player, "pitboss/accept", {{"id", owner.id}})), 0);
    EXPECT_EQ(chips(owner, Purse::Tokens), 15);
    const QJsonObject entered = inRoom("pitboss/enter").value("player").toObject();
    EXPECT_EQ(entered["chips"].toDouble(), 2500);
    EXPECT_EQ(entered["game_limit"].toDouble(), 500);

    const Pick pick = upcoming(Result::Won);
    // 600 is above the limit of 500 for a game, though the purse of 2,500 could cover it. The
    // refusal therefore differs from the 402 for a lack of chips below.
    EXPECT_EQ(refusalCode(wager(pick, 600)), 403);
    EXPECT_EQ(casino(-900), 0);
    EXPECT_EQ(save({{"week_limit", 2501}}), 422);
    // Lowering the week's limit keeps what was already lost: 1,000 less the 900 lost in the casino
    // leaves 100. The refused wager of 600 has taken nothing.
    EXPECT_EQ(save({{"week_limit", 1000}, {"can_casino", false}}), 0);
    EXPECT_EQ(roomChips(), 100);
    EXPECT_EQ(refusalCode(wager(pick, 101)), 402);
    EXPECT_EQ(casino(5), 107);
    // Mode 1 plays from the tournament purse, which has no place in a room.
    EXPECT_EQ(refusalCode(inRoom("wager/create_straight_wager", straightFields(pick, 10, 1))), 422);

    post(owner, "pitboss/delete", {{"id", player.id}});
    EXPECT_EQ(refusalCode(wager(pick, 10)), 105);
    EXPECT_TRUE(get(player, "pitboss/list").value("list").toArray().isEmpty());
    // The main purse still holds its opening 10,000, as wins and losses in the room touch only the
    // room's chips.
    EXPECT_EQ(chips(player), 10'000);
    EXPECT_THAT(news(player), ElementsAre(1, 4));
}

TEST_F(Rooms, OverridesReachThePlayersLinesAndWagersOnly)
{
    Pick pick = upcoming(Result::Won);
    // Sends the owner's changes for the whole game, period G, of this pick. The pick is captured
    // by reference, which is harmless to later calls because only its points change and its game
    // stays the same.
    const auto shade = [&](QVariantMap values) {
        values.insert({{"eventId", idText(pick.game.id)}, {"period", "G"}});
        const QString data = QJsonDocument::fromVariant(QVariantList{values}).toJson();
        return refusalCode(post(owner, "provider2/pitboss", {{"data", data}}));
    };
    for (const char* nonsense : {"-99", "ten", "1e9", "-110 x"})
        EXPECT_EQ(shade({{"homePrice", nonsense}}), 422) << nonsense;
    // The trailing s stays with the spread and comes back as "40.5,s", while the star makes the
    // money line refuse wagers.
    ASSERT_EQ(shade({{"homeSpread", "+40.5 s"}, {"homeMoney", "*"}}), 0);

    const QJsonValue entry =
        get(owner, "provider2/games", {{"league", nfl}, {"entry", 1}, {"room_id", owner.id}})
            .value("entries")[0];
    EXPECT_EQ(entry["home_spread"].toString(), "40.5,s");
    EXPECT_EQ(entry["home_money"].toString(), "*");
    EXPECT_NE(refusalCode(wager(pick, 10)), 0);
    EXPECT_NE(refusalCode(wager(pickOn(pick.game, Market::MoneyLine, Side::Home), 10)), 0);
    // Kept before the points are changed, so that the last step can prove that the original spread
    // is on offer again.
    const Pick unshaded = pick;
    pick.offer.points = 40.5;
    EXPECT_EQ(refusalCode(wager(pick, 10)), 0);
    // The same pick without the room is refused, which shows that the override has not leaked to
    // the public board.
    EXPECT_NE(refusalCode(post(player, "wager/create_straight_wager", straightFields(pick, 10))), 0);

    // Sending r withdraws the owner's spread, and the pick with its first points is accepted once
    // more.
    shade({{"homeSpread", "r"}});
    EXPECT_EQ(refusalCode(wager(unshaded, 10)), 0);
}

TEST_F(Rooms, ReportsAddUpToThePurseAndLeaveOutADeletedWager)
{
    const Pick pick = upcoming(Result::Won);
    wager(pick, 100);
    // The id is kept as text because the deletion below sends it back. The second deletion must
    // fail, or the stake would be refunded twice.
    const QString doomed = wager(pick, 200).value("wager")["id"].toString();
    casino(-40.5);
    EXPECT_EQ(get(owner, "wager/pitboss_list").value("pending")[0]["line"].toString(), "PS");
    EXPECT_EQ(refusalCode(post(owner, "wager/pitboss_delete", {{"id", doomed}})), 0);
    EXPECT_NE(refusalCode(post(owner, "wager/pitboss_delete", {{"id", doomed}})), 0);

    // With the deleted wager refunded, only the casino loss and the open wager separate the purse
    // from 2,500. At a risk of 110 it would hold 2,349.5, and the formula gives back 110.
    const double risked = 2500 - 40.5 - roomChips();
    EXPECT_EQ(get(owner, "pitboss/agent", {{"d", 7}}).value("wagers")[0]["bets"]["HOME"]["PS"].toDouble(),
              risked);
    const QVariantMap cell{{"d", 7}, {"event_id", pick.game.id}, {"line", "PS"}, {"side", "HOME"}};
    EXPECT_EQ(get(owner, "pitboss/game", cell).value("wagers").toArray().size(), 1);

    setNow(pick.endsAt());
    // Holds the wager's win less 40.5. The daily and weekly figures must show all of it, while the
    // Straight column leaves the casino out, hence the 40.5 added back there.
    const double result = roomChips() - 2500;
    EXPECT_EQ(get(owner, "pitboss/daily_figures").value("people")[0]["wed"].toDouble(), result);
    EXPECT_EQ(get(owner, "pitboss/action_figures").value("people")[0]["data"]["Straight"].toDouble(),
              result + 40.5);
    EXPECT_EQ(get(owner, "pitboss/players", {{"calc", 1}}).value("players")[0]["week_total"].toDouble(),
              result);
    EXPECT_THAT(news(player), ElementsAre(1, 7));
}

TEST_F(Rooms, EachWeekRefillsThePurseUntilTheTokensRunOut)
{
    casino(-700);
    // The new week brings the purse back to 2,500 and does not carry the loss of 700 over. The
    // loss stays readable under week -1, on the Wednesday it was made.
    setNow(weekStart(now(), 1));
    EXPECT_EQ(roomChips(), 2500);
    EXPECT_EQ(get(owner, "pitboss/daily_figures", {{"week", -1}}).value("people")[0]["wed"].toDouble(), -700);
    EXPECT_EQ(get(owner, "pitboss/inventory").value("inventory")["this"]["1"].toInt(), 1);

    // Two paid weeks have used 20 of the 25 tokens, so no further week can be paid and entry is
    // refused.
    setNow(weekStart(now(), 3));
    EXPECT_EQ(refusalCode(inRoom("pitboss/enter")), 105);
    EXPECT_THAT(news(owner), ElementsAre(2, 9, 8));
    EXPECT_THAT(news(player), ElementsAre(1, 5, 5, 6));

    save({{"next", "4"}});
    // The 5 tokens left and these 95 make 100, and the renewed play uses them up, as the final
    // balance of 0 shows.
    grant(owner, 95, Purse::Tokens);
    EXPECT_EQ(save({{"game_limit", 0}}), 0);
    // A saved game limit of 0 must not come back as a limit of nothing: the player is given a
    // figure too large to matter.
    EXPECT_GE(inRoom("pitboss/enter").value("player")["game_limit"].toDouble(), 1e9);
    EXPECT_EQ(chips(owner, Purse::Tokens), 0);
}

TEST_F(Rooms, NobodyButTheOwnerReachesTheBackOffice)
{
    const Pick pick = upcoming(Result::Won);
    const QString ticket = wager(pick, 10).value("wager")["id"].toString();
    const Player rival = signInSocial(2);
    post(rival, "pitboss/create", {{"name", "Next Door"}});
    const Player stranger = signUp();

    // One set of fields serves all the paths below, so each request carries what a real owner
    // would send and is refused for its sender, not for a gap in its data.
    const QVariantMap fields{{"room_id", owner.id},
                             {"id", player.id},
                             {"d", 7},
                             {"entry", 1},
                             {"league", nfl},
                             {"event_id", pick.game.id},
                             {"line", "PS"},
                             {"side", "HOME"},
                             {"data", QVariantMap{{idText(player.id), QVariantMap{{"can_casino", false}}}}}};
    // The three differ in standing: a member of the room, an account with no room, and the owner
    // of another room.
    for (const Player& intruder : {player, stranger, rival}) {
        for (const char* path : {"pitboss/multisave", "pitboss/delete"})
            EXPECT_NE(refusalCode(post(intruder, path, fields)), 0) << path;
        EXPECT_NE(refusalCode(post(intruder, "wager/pitboss_delete", {{"id", ticket}})), 0);
        EXPECT_EQ(refusalCode(get(intruder, "provider2/games", fields)), 403);

        // These name no room, so another owner gets his own, which is empty.
        const int expected = intruder.id == rival.id ? 0 : 403;
        for (const char* path : {"pitboss/invite", "provider2/pitboss"})
            EXPECT_EQ(refusalCode(post(intruder, path, fields)), expected) << path;
        for (const char* path :
             {"pitboss/players", "pitboss/daily_figures", "pitboss/action_figures", "pitboss/agent",
              "pitboss/game", "pitboss/inventory", "wager/pitboss_list"}) {
            const QJsonObject reply = get(intruder, path, fields);
            EXPECT_EQ(refusalCode(reply), expected) << path;
            // A list that the reply does not have reads as an empty array, so the four names can
            // be tried on each path. For the rival this proves that the accepted request shows
            // nothing of the first room.
            for (const char* list : {"players", "people", "wagers", "pending"})
                EXPECT_TRUE(reply[list].toArray().isEmpty()) << path;
        }
    }
    for (const Player& outsider : {stranger, rival}) {
        EXPECT_EQ(refusalCode(post(outsider, "pitboss/enter", {{"room_id", owner.id}})), 403);
        EXPECT_NE(refusalCode(post(outsider, "pitboss/accept", {{"id", owner.id}})), 0);
    }
}

TEST_F(Rooms, AHouseUserAcceptsByHimself)
{
    Id house = 0;
    run([&](Context& context) { house = houseUsers(context).front().id; });
    post(owner, "pitboss/invite", {{"ids", house}});
    // No request accepts for the house user; moving the clock on lets the server do it. The second
    // person in the figures is the fixture's player.
    advance(30s);
    EXPECT_EQ(get(owner, "pitboss/daily_figures").value("people").toArray().size(), 2);
}

TEST_F(Rooms, AnInvitationByMailWaitsForItsAddressToRegister)
{
    post(owner, "users/invite", {{"list", "ann@example.com"}, {"type", "pitboss"}});
    const Player ann = signUp("ann");
    EXPECT_THAT(news(ann), ElementsAre(1));
    EXPECT_EQ(refusalCode(post(ann, "pitboss/decline", {{"id", owner.id}})), 0);
    // Declining adds no notification for the one who declined. The owner gets code 3, after the 2
    // that the fixture's player caused by accepting.
    EXPECT_THAT(news(ann), ElementsAre(1));
    EXPECT_THAT(news(owner), ElementsAre(2, 3));
}

} // namespace
} // namespace server
