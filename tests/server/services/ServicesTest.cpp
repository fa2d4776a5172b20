/*
 * Checks the services around the betting: store receipts, notifications, invitations, device
 * subscriptions, and the panels of figures and history. Two fresh accounts, each with 10,000
 * chips, are set against each other, so a test can show both that a request works for its owner
 * and that it leaves the other account alone. Requests go through one simulated client, whose
 * clock decides on which day and in which week a result is booked. Where no reply shows the state,
 * a test runs code in the server's context to write or count rows.
 */
#include "server/core/Notifications.h"
#include "support/server/ServerClient.h"
#include "support/server/SportsFixtures.h"

namespace server {
namespace {

class Services : public testing::Test {
protected:
    using Player = ServerClient::Player;

    /// Places a wager of 100 on a game that will end so, and waits for its result.
    void play(Result result, int mode = 0)
    {
        // Searching from a minute ahead leaves room to stop one minute before the start without
        // turning the clock back.
        const Pick pick = picksEnding(result, client.now() + 1min).front();
        client.setNow(pick.startsAt() - 1min);
        // A failed assertion leaves only this helper, not the test that called it, which then goes
        // on without a wager.
        ASSERT_EQ(
            refusalCode(client.post(ann, "wager/create_straight_wager", straightFields(pick, 100, mode))), 0);
        client.setNow(pick.endsAt());
    }

    // Returns an empty array when the reply lacks the member, so an expectation of emptiness holds
    // for a refused request as well.
    QJsonArray list(const Player& player, const QString& path, const char* member,
                    const QVariantMap& fields = {})
    {
        return client.get(player, path, fields)[member].toArray();
    }

    // Must stay above ann and bob, whose initialisers sign up through it.
    ServerClient client;
    Player ann = client.signUp("ann");
    Player bob = client.signUp("bob");
};

TEST_F(Services, AReceiptIsCreditedOnceAndOnlyForItsProduct)
{
    // The simulated store issues a token for one product, and the token then plays the part of the
    // receipt.
    const QString token = client.post("/sim/store/pay", {{"product", "chips.1"}})["token"].toString();
    const auto validate = [&](const Player& player, const QString& details, const char* product) {
        return refusalCode(
            client.post(player, "payments/validate",
                        {{"platform", "android"}, {"details", details}, {"product", product}}));
    };
    EXPECT_EQ(validate(ann, "forged", "chips.1"), 403);
    EXPECT_EQ(validate(ann, token, "chips.4"), 403);
    EXPECT_EQ(validate(ann, token, "chips.1"), 0);
    // Repeating an accepted receipt succeeds, so an app that missed the first answer can ask
    // again, but it pays nothing more: ann ends with 20,000, not 30,000. The same receipt sent by
    // bob is refused.
    EXPECT_EQ(validate(ann, token, "chips.1"), 0);
    EXPECT_EQ(validate(bob, token, "chips.1"), 403);
    EXPECT_EQ(client.chips(ann), 20'000);
    EXPECT_EQ(client.chips(bob), 10'000);
}

TEST_F(Services, NotificationsAreReadAndDeletedByTheirOwnerOnly)
{
    client.run([&](Context& context) {
        // Both users get a notification with the same topic, code and event. Bob's reading and
        // deleting by those values would therefore hit ann's copy if the owner were not part of
        // the condition.
        for (const Id user : {ann.id, bob.id})
            notify(context, user, {Topic::Sports, 1, 7, "Won", bob.id});
    });
    client.post(bob, "users/read_notifications");
    EXPECT_TRUE(list(bob, "users/notifications", "notifications")[0].toObject()["read"].toBool());
    client.post(bob, "users/delete_notification", {{"event_id", 7}, {"bet_type", "Sports"}, {"bet_code", 1}});
    EXPECT_TRUE(list(bob, "users/notifications", "notifications").isEmpty());

    const QJsonValue kept = list(ann, "users/notifications", "notifications").at(0);
    EXPECT_EQ(kept["read"], false);
    EXPECT_EQ(kept["sender"]["name"], "bob");
}

TEST_F(Services, AnAcceptedInvitationPaysBothOnce)
{
    const QJsonObject refusal =
        client.post(ann, "users/invite", {{"list", "cy@example.com,bob@example.com,nobody"}});
    // One address belongs to an account already and the other is no address, and the reply names
    // both in the order given.
    EXPECT_EQ(refusal["wrong"], (QJsonArray{"bob@example.com", "nobody"}));
    EXPECT_EQ(client.mails().size(), 2);

    // Ann invites the same address twice and bob comes after her. When it registers, 100,000 goes
    // to the newcomer and once to ann, which makes 110,000 each, while bob keeps his 10,000.
    for (const Player& inviter : {ann, ann, bob})
        EXPECT_EQ(
            refusalCode(client.post(inviter, "users/invite", {{"list", "Cy@example.com"}, {"type", ""}})), 0);
    EXPECT_EQ(client.chips(ann), 10'000);
    const Player cy = client.signUp("cy");
    EXPECT_EQ(client.chips(cy), 110'000);
    EXPECT_EQ(client.chips(ann), 110'000);
    EXPECT_EQ(client.chips(bob), 10'000);
    EXPECT_EQ(list(ann, "top/full", "top_friends").size(), 8);
}

TEST_F(Services, SubscriptionsEndByDeviceOrAltogether)
{
    // Counts the rows of all users straight from the table, so a subscription removed from the
    // wrong user would show.
    const auto count = [&] {
        qint64 rows = 0;
        client.run(
            [&](Context& context) { rows = std::ssize(context.db.all("SELECT * FROM subscriptions")); });
        return rows;
    };
    // The device sent twice must take one row, so four requests leave three. Bob's request for
    // device a changes nothing, as the row is ann's.
    for (const char* device : {"a", "a", "b", "c"})
        client.post(ann, "casino/subscribe", {{"device", device}, {"platform", "ios"}, {"locale", "en"}});
    client.post(bob, "casino/unsubscribe", {{"device", "a"}});
    EXPECT_EQ(count(), 3);
    client.post(ann, "casino/unsubscribe", {{"device", "a"}});
    EXPECT_EQ(count(), 2);
    client.post(ann, "casino/unsubscribe", {{"device", ""}});
    EXPECT_EQ(count(), 0);
}

TEST_F(Services, ResultsFallOnTheirEasternDayAndWeek)
{
    play(Result::Lost, 1);
    // The tournament purse opens with 5,000, so this is the negative amount of the lost wager. The
    // ranking and the daily figures must both agree with it.
    const double tournament = client.chips(ann, Purse::Tournament) - 5'000;
    EXPECT_EQ(list(ann, "top/full", "top_nfl").last()["balance"], tournament);

    // 23:59 on Sunday, and midnight.
    client.setNow(toInstant(QDateTime({2031, 3, 17}, {3, 59}, Qt::UTC)));
    // The clock has jumped ahead by days. The new token replaces the old one in ann, so the
    // requests that follow use the new session.
    ann.token = client
                    .post("auth/login", {{"email", "ann@example.com"},
                                         {"password", ServerClient::password},
                                         {"remember", 1}})["authToken"]
                    .toString();
    client.post(ann, "wager/bchange", {{"value", -40}, {"game", 2}});
    client.post(ann, "wager/bchange", {{"value", 15.5}, {"game", 2}});
    // This minute crosses midnight in the east, from Sunday into Monday. The first two changes add
    // up to -24.5 in the old week, and the 7 opens the new one.
    client.advance(1min);
    client.post(ann, "wager/bchange", {{"value", 7}, {"game", 2}});

    const QJsonValue last = client.get(ann, "panels/daily_figures", {{"week", -1}});
    EXPECT_EQ(last["casino"]["sun"], -24.5);
    EXPECT_EQ(last["tournament"]["wed"], tournament);
    // The wager was made in tournament mode, so the sports row stays at 0 on the same Wednesday.
    EXPECT_EQ(last["sports"]["wed"], 0);
    const QJsonValue summary = client.get(ann, "panels/daily_figures", {{"week", ""}, {"type", "summary"}});
    EXPECT_EQ(summary["total"]["mon"], 7);

    const QJsonArray week =
        list(ann, "panels/history", "history", {{"id", ann.id}, {"week", -1}, {"ext", 1}});
    // The two casino changes of Sunday share one entry with a loss of 24.5, which follows the lost
    // wager. The assertion stops the test before a missing entry is read.
    ASSERT_EQ(week.size(), 2);
    EXPECT_EQ(week[0]["status"], "lose");
    EXPECT_EQ(week[1]["lost"], 24.5);
    EXPECT_EQ(list(ann, "panels/history", "history", {{"type", "tournament"}}).size(), 1);
    EXPECT_TRUE(list(ann, "panels/history", "history", {{"type", "sports"}}).isEmpty());
    EXPECT_TRUE(
        list(client.signUp("cy"), "panels/history", "history", {{"id", ann.id}, {"week", -1}, {"ext", 1}})
            .isEmpty());
}

TEST_F(Services, ARoomsPanelsAreThePlayersAndItsOwnersToRead)
{
    const Player owner = client.signInSocial(0);
    const Player player = client.signInSocial(1);
    client.grant(owner, 25, Purse::Tokens);
    client.post(owner, "pitboss/create", {{"name", "The Den"}});
    client.post(owner, "pitboss/invite", {{"ids", player.id}});
    client.post(owner, "pitboss/multisave",
                {{"data", QVariantMap{{idText(player.id), QVariantMap{{"next", "1"}}}}}});
    client.post(player, "pitboss/accept", {{"id", owner.id}});
    // A week later the room purse has been renewed, which puts a RESET entry ahead of the casino
    // loss in the history.
    client.advance(std::chrono::weeks(1));
    client.post(player, "wager/bchange", {{"value", -30}, {"game", 2}, {"room_id", owner.id}});
    // Made outside the room, so these 5 chips must not appear in the room's history or total.
    client.post(player, "wager/bchange", {{"value", -5}, {"game", 2}});

    const QJsonArray history = list(player, "panels/history", "history", {{"room_id", owner.id}, {"ext", 1}});
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history[0]["type"], "RESET");
    EXPECT_EQ(history[1]["lost"], 30);

    // Days count from Monday as 0, so 2 is the Wednesday on which the clock stands after exactly
    // one week.
    const QVariantMap wednesday{
        {"id", player.id}, {"room_id", owner.id}, {"day", 2}, {"week", ""}, {"ext", 1}};
    EXPECT_EQ(client.get(owner, "panels/history", wednesday)["total"], -30);
    EXPECT_THAT(refusalCode(client.get(client.signInSocial(2), "panels/history", wednesday)),
                testing::AnyOf(403, 404));
}

} // namespace
} // namespace server
