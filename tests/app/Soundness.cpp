/*
 * Supplies the faults that tests script into replies, and the checks that app and server have come
 * through them. One check looks only at the screen, another goes past the app straight to the
 * server, and the purse check compares the two and then tests the ledger against itself. The purse
 * check goes to the main screen and reloads, so the screen that was open before it is lost.
 */
#include "app/Soundness.h"

#include "Utils/Amounts.h"
#include "pitboss/RoomDriver.h"
#include "platform/LocalStore.h"
#include "server/core/Ledger.h"

const std::vector<std::pair<const char*, Script>>& faults()
{
    // Every field that some screen reads as a list or a map, as something else.
    static const QByteArray wrongTypes =
        R"({"player":7,"wager":[],"id":{},"games":[1,null,{"lines":3}],"periods":"G","config":[0],"leagues":[[]],
            "teasers":{"a":1},"contests":[{"fee":"x"},2],"contest":"x","players":[null,{"id":[]}],"friends":"x",
            "tracks":[true],"races":[{"entries":9}],"people":[{"user":1}],"history":[{"kv":"x"}],"pending":[0],
            "list":[{}],"bet":[],"bets":[7],"casino":0,"total":"x","fee":[],"notifications":[5,{}]})";
    static const std::vector<std::pair<const char*, Script>> all{
        {"refused", Script::refuse()},
        {"dropped before", Script::dropBefore()},
        {"dropped after", Script::dropAfter()},
        {"empty", Script::garble("")},
        {"markup", Script::raw("<html><body>Bad gateway</body></html>")},
        {"wrong types", Script::garble(wrongTypes)},
        {"expired", Script::refuse("Expired", ZiruMain::SESSION_EXPIRED)},
        {"late", Script::hold()},
    };
    return all;
}

void arrangeRoom(AppDriver& app, int owner, int player, int after)
{
    LocalStore("SettingsData").set("pitbossInfo", true);
    LocalStore("SettingsData").set("pitbossInfoHidden", true);
    // The player signs in first, for his id; the owner comes second and so is the one signed in
    // while the tokens are granted and the room is arranged.
    const QString playerId = pitboss::become(app, player);
    const QString ownerId = pitboss::become(app, owner);
    pitboss::grantTokens(app, ownerId);
    pitboss::arrangeRoom(app, owner, ownerId, player, playerId);
    pitboss::become(app, after);
}

void expectUsable(AppDriver& app)
{
    // The app may wait behind a stand-in's dialog, which lies beside it on the stage.
    const bool standInShown = app.root().clips().size() > 1;
    EXPECT_TRUE(standInShown || !app.loading()) << app.text("LoadingTxt");
    // A second header would mean that a screen was put up without the old one being taken down.
    EXPECT_LE(app.findAll("Header").size(), 1);
    // Looks for raw values that reached the screen, such as 5e+06 for an unformatted number. The
    // word boundaries let names like Nancy and words like info pass.
    const QStringList broken = app.texts().filter(QRegularExpression(
        R"(\bapp-[a-z]+-|\bnan\b|\binf\b|\de\+\d)", QRegularExpression::CaseInsensitiveOption));
    EXPECT_TRUE(broken.isEmpty()) << broken.join(" | ");
}

void expectHostileVariantsHandled(AppDriver& app, const Heard& request)
{
    // Among these are the largest and smallest signed 64-bit integers and a number close to the
    // limit of a double, to provoke overflow in parsing and in sums.
    static const QStringList values{"",
                                    "-1",
                                    "0",
                                    "1",
                                    "9223372036854775807",
                                    "-9223372036854775808",
                                    "1e308",
                                    "NaN",
                                    "' OR 1=1; --",
                                    "../../server.sqlite",
                                    "[{}]",
                                    R"({"1":{}})",
                                    "1,1,-1",
                                    QString(5000, 'x')};
    for (qsizetype index = 0; index < request.fields.size(); ++index) {
        const QString name = request.fields[index].first;
        // authToken and t get an empty list and so keep their values, which leaves the request
        // with the user who made it.
        for (const QString& value : name == "authToken" || name == "t" ? QStringList() : values) {
            // A fresh copy for each value, so just one field is wrong at a time. Three fields with
            // 14 values each make 42 requests.
            Form fields = request.fields;
            fields[index].second = value;
            const QByteArray form = encodeForm(fields);
            const server::HttpResponse response =
                app.server().handle({request.method, request.path, form, form});
            // A refusal is expected to come with status 200 too, so another status counts as
            // stumbling.
            EXPECT_EQ(response.status, 200) << request.path << ' ' << name << '=' << value.left(30) << ": "
                                            << response.body.toStdString();
        }
    }
}

namespace {

/// A room's purse is shown only inside the room, so the user goes back in, as he would after a reload.
void enterAgain(AppDriver& app, const PitbossCasinoInfo& room)
{
    // A message left over from earlier would lie over the buttons tapped next.
    while (app.shown("MessageBox"))
        app.dismissMessage();
    app.tap("PitbossBtn");
    app.tap("PlayerBtn");
    QString row = "Row0";
    // Stops at the row with the room's name or at the first row not shown. For a room in the third
    // row it passes Row0 and Row1 and ends with Row2.
    for (int index = 0; app.shown(row) && app.text(row + ".txtRoomName") != room.name; ++index)
        row = "Row" + QString::number(index + 1);
    app.tap(row + ".EnterButton");
}

void expectRoomPurseAgrees(AppDriver& app, const PitbossCasinoInfo& room)
{
    // Turns an exception from the driver into a failure that names the room.
    try {
        enterAgain(app, room);
    } catch (const std::exception& stop) {
        FAIL() << "entering " << room.name.toStdString() << " again: " << stop.what();
    }
    const std::optional<PitbossCasinoInfo>& entered = app.main().getUser().casino;
    // The row was found by name; the id proves that it is the same room before its purse is
    // compared.
    ASSERT_TRUE(entered && entered->id == room.id) << "not back in " << room.name.toStdString();

    double kept = 0;
    // A room purse belongs to a user and a room together, so both ids are needed. The app keeps
    // them as text, the ledger as numbers.
    const server::Account account{app.main().getUser().id.toLongLong(), server::Purse::Room,
                                  room.id.toLongLong()};
    app.server().run([&](server::Context& context) { kept = balance(context, account).chips(); });
    EXPECT_EQ(app.main().getChips(Purse::Room), kept) << "the purse in " << room.name.toStdString();
    // The figure in the header is compared as well, since it could be stale while getChips() is
    // right.
    EXPECT_EQ(app.headerBalance(), formatChips(kept));
    app.main().enableMainScreen(true);
    app.settle();
}

} // namespace

void expectPursesAgree(AppDriver& app, std::optional<PitbossCasinoInfo> room)
{
    // Read before the app goes home and reloads, so that it does not matter what these do to the
    // user's room.
    if (!room)
        room = app.main().getUser().casino;
    app.main().enableMainScreen(true);
    app.settle();
    // Twice: the first reload of a new day holds the daily bonus back for its Collect button.
    app.returnToForeground();
    app.returnToForeground();
    // With nobody signed in there are no purses to compare, but the server's own books are still
    // checked below.
    if (app.main().getUser().signedIn()) {
        for (const Purse purse : {Purse::Chips, Purse::Tournament, Purse::Tokens})
            EXPECT_EQ(app.main().getChips(purse), app.serverChips(purse)) << "purse " << int(purse);
        if (room)
            expectRoomPurseAgrees(app, *room);
    }
    app.server().run([](server::Context& context) {
        // Adds up the amounts per user, purse and room in order of id and wants each row's balance
        // to match. Amounts of 10000, -100 and 50 need balances of 10000, 9900 and 9950.
        const auto wrong = context.db.all("SELECT id FROM (SELECT id, balance, SUM(amount) OVER (PARTITION "
                                          "BY user_id, purse, room_id ORDER BY id) "
                                          "AS total FROM ledger) WHERE balance != total");
        EXPECT_TRUE(wrong.empty()) << "the ledger does not add up";
        // Whatever asked for it how often, a wager that has been paid or returned has been so once.
        const auto paid = context.db.all(
            "SELECT id FROM wagers WHERE status > 1 AND payout > 0 AND (SELECT COUNT(*) FROM ledger WHERE "
            "reference = wagers.id AND kind IN (3, 4)) != 1");
        // The query wants exactly one ledger row, so a payout that was never booked fails just
        // like one booked twice.
        EXPECT_TRUE(paid.empty()) << paid.size() << " wagers paid other than once";
    });
}
