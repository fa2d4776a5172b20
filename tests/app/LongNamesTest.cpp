/*
 * Checks that screens stay usable when names are very long and purses hold nine digits. Each reply
 * passes through a function that lengthens the names in its JSON, while the purses are filled
 * directly in the server's ledger, so the app has to load the user's details before it shows them.
 * One test tours the sections, the office and the room; the other goes through wager forms,
 * tickets and results. Both stop at each screen for the same checks and a shot.
 */
#include "app/Soundness.h"
#include "pitboss/RoomDriver.h"
#include "server/core/Ledger.h"
#include "server/rooms/Members.h"
#include "server/wagers/Book.h"
#include "support/server/SportsFixtures.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

constexpr qint64 NINE_DIGITS = 123'456'789;
// A space and 29 characters make 30, so even a name of one letter comes out longer than 30.
const QString LONGER = " Featherstonehaugh-Worthington";

bool holdsNames(const QString& key, const QJsonObject& owner)
{
    // A tournament's name picks its tile, so only the name it shows grows.
    if (owner.contains("selection"))
        return key == "nameI18N";
    static const QSet<QString> keys{"name",    "homeTeam", "awayTeam", "horseName",   "horse",       "jockey",
                                    "trainer", "raceName", "team1",    "bettor_name", "bettee_name", "team2"};
    return keys.contains(key);
}

// Returns a copy with its names grown. The flag tells whether the value stands under a name's key:
// an array hands it on to its elements, but an object asks anew for each field. An object under
// "horse" with id "7" and name "Ada" thus gets a longer name and keeps its id, while a plain list
// of texts under "team1" grows in every element. Empty texts, numbers and null stay as they are.
QJsonValue lengthened(const QJsonValue& value, bool names)
{
    if (value.isString() && names && !value.toString().isEmpty())
        return value.toString() + LONGER;
    if (value.isArray()) {
        QJsonArray array;
        for (const auto& element : value.toArray())
            array.append(lengthened(element, names));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto field = object.begin(); field != object.end(); ++field)
            *field = lengthened(*field, holdsNames(field.key(), object));
        return object;
    }
    return value;
}

/// Every person, team, horse, track, room and contest gets a name of more than 30 letters.
void lengthenNames(Answer& answer)
{
    const QJsonDocument document = QJsonDocument::fromJson(answer.body);
    // A body that is no JSON object, such as a bare array or plain text, passes through unchanged.
    if (document.isObject())
        answer.body =
            QJsonDocument(lengthened(document.object(), false).toObject()).toJson(QJsonDocument::Compact);
}

/// The owner of a room and a player in it, both with 123,456,789 in every purse, among long names. Each
/// screen is saved as a shot named "long-…", to be looked at beside the others.
class LongNames : public pitboss::RoomDriver {
protected:
    // The purses are filled before the wagers so that the stakes are covered, and the owner's
    // again afterwards because stakes and winnings move the balance. The four hours let the first
    // game pass before the second is picked. The details are loaded last, since fill changes only
    // the server's side.
    LongNames()
        : RoomDriver({.reshape = lengthenNames})
    {
        arrangeRoom();
        const std::initializer_list<server::Purse> ownPurses{server::Purse::Chips, server::Purse::Tournament,
                                                             server::Purse::Tokens};
        fill(ownerId, ownPurses);
        wager(server::Result::Won);
        jump(4h);
        wager(server::Result::Lost);
        fill(ownerId, ownPurses);
        fill(playerId, {server::Purse::Chips, server::Purse::Tournament, server::Purse::Room});
        main().loadUserDetails(true);
        settle();
    }

    /// A large open wager of the room's player, with a long description, placed behind the app's back.
    void wagerInRoom()
    {
        server().run([owner = ownerId.toLongLong()](server::Context& context) {
            // Each member gets one wager that risks as much as a filled purse holds, so a test
            // that needs nine digits in the room afterwards has to call fill again.
            for (const server::Member& member : membersOf(context, owner)) {
                server::Wager wager{.account = member.account(),
                                    .category = server::Category::Sports,
                                    .type = "Parlay",
                                    .risk = server::Money::whole(NINE_DIGITS),
                                    .toWin = server::Money::whole(NINE_DIGITS),
                                    .title = "Three Rivers Conference" + LONGER,
                                    .lines = {"Canyon Conference Big Field" + LONGER + " -3.5 -110 for Game",
                                              "Highmarsh Embers" + LONGER + " +7 -110 for Game"}};
                placeWager(context, wager);
            }
        });
    }

    /// A large one on the next game that will end so, just before it starts.
    void wager(server::Result result)
    {
        // The wager must be in before the game starts, so the clock stops one minute short: for a
        // game 30 minutes away it jumps 29. Looking from two minutes ahead keeps that jump from
        // going backwards.
        const server::Instant now = server::toInstant(clock().currentTime());
        const server::Pick pick = server::picksEnding(result, now + 2min).front();
        jump(pick.startsAt() - 1min - now);
        Form fields;
        for (const auto& [name, value] : server::straightFields(pick, 12'345'678).toStdMap())
            fields.append({name, value.toString()});
        ASSERT_TRUE(ask("POST", "wager/create_straight_wager", fields)["success"].truthy());
    }

    // Grants the difference to nine digits, so it can be repeated at any balance: a purse with 100
    // gets 123,456,689, and one above the mark a negative amount. Only a room's purse carries the
    // id of the room's owner; the others carry 0.
    void fill(const QString& user, std::initializer_list<server::Purse> purses)
    {
        server().run([&](server::Context& context) {
            for (const server::Purse purse : purses) {
                const server::Account account{user.toLongLong(), purse,
                                              purse == server::Purse::Room ? ownerId.toLongLong() : 0};
                postEntry(context, {.account = account,
                                    .amount = server::Money::whole(NINE_DIGITS) - balance(context, account),
                                    .kind = server::EntryKind::Grant,
                                    .at = {}});
            }
        });
    }

    void follow(const QString& link)
    {
        startAtMainMenu();
        main().onInvokeHandler({"kavomark://" + link});
        settle();
    }

    // These expectations do not end the test, so a screen that fails one can still be saved as a
    // shot. An open MessageBox counts as a failure.
    void look(const QString& name)
    {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(shown("MessageBox")) << texts("MessageBox").join('|').toStdString();
        expectUsable(*this);
        EXPECT_FALSE(clip("chipsTxt").property("truncated").toBool()) << text("chipsTxt").toStdString();
        shot("long-" + name);
    }
};

TEST_F(LongNames, EverySectionShowsThemWithNineDigitPurses)
{
    startAtMainMenu();
    // Confirms that the purses were filled and the names lengthened; without both, the looks below
    // would prove nothing.
    EXPECT_EQ(headerBalance(), "$123,456,789");
    EXPECT_TRUE(main().getUser().name.endsWith(LONGER));
    look("menu");

    const std::pair<const char*, const char*> places[] = {
        {"sports/NFL", "straight"},
        {"sports/soccer", "soccer"},
        {"highschool", "school"},
        {"tournaments/NBA", "tournament"},
        {"casino", "casino"},
        {"casino/blackjack", "blackjack"},
        {"casino/roulette", "roulette"},
        {"casino/videopoker", "poker"},
        {"casino/baccarat", "baccarat"},
        {"casino/frescatos", "fivereel"},
        {"casino/classic", "classic"},
        {"betafriend", "friends"},
        {"fantasy", "fantasy"},
    };
    for (const auto& [link, name] : places) {
        follow(link);
        look(name);
    }

    follow("tournaments");
    for (const char* league : {"NFL", "NBA", "MLB", "NCAAF", "NCAAB", "NHL"}) {
        const QString heading = QString("League%1Btn.txtText").arg(league);
        EXPECT_FALSE(clip(heading).property("truncated").toBool()) << text(heading).toStdString();
    }
    look("tournaments");

    follow("horses/us");
    tap("Horses1Btn");
    tap("Row0");
    look("horses");

    follow("fantasy");
    tap("ContestLobbyBtn");
    look("fantasy-lobby");

    startAtMainMenu();
    tap("BetAFriendBtn");
    tap("betAFriendBtn");
    tap("PersonalButton");
    look("friends-picker");

    const std::pair<const char*, const char*> panels[] = {
        {"PendingWagersBtn", "CloseBtn"}, {"AccountHistoryBtn", "CloseBtn"}, {"DailyFiguresBtn", "closeBtn"}};
    for (const auto& [panel, close] : panels) {
        startAtMainMenu();
        tapProfileMenu(panel);
        // PendingWagersBtn loses its last three letters here and is saved as long-pendingwagers.
        look(QString(panel).chopped(3).toLower());
        tap(close);
    }

    startAtMainMenu();
    tap("leaderBoardBtn");
    look("leaderboard");
    tap("LeaderbBlock.CloseBtn");

    startAtMainMenu();
    tap("buyChipsBtn");
    look("store");
    tap("CloseBtn");

    startAtMainMenu();
    openOffice();
    look("office");
    tap("btnPlayerMaintenance");
    look("players");

    // Gives the office's wager lists an open wager to show. The purse is filled again at once,
    // because the header must read $123,456,789 when the player enters the room below.
    wagerInRoom();
    fill(playerId, {server::Purse::Room});
    const std::pair<const char*, const char*> office[] = {
        {"btnDaily", "office-figures"},         {"btnOpenWagers", "office-wagers"},
        {"btnLineEntry", "office-lines"},       {"btnPlayerList", "office-list"},
        {"btnActionByPlayer", "office-action"}, {"btnTokenInventory", "office-tokens"},
        {"btnDeleteWagers", "office-delete"},
    };
    for (const auto& [tile, name] : office) {
        startAtMainMenu();
        openOffice(tile);
        look(name);
    }

    startAtMainMenu();
    become(PLAYER);
    tap("PitbossBtn");
    tap("PlayerBtn");
    look("rooms");
    tap("Row0.EnterButton");
    EXPECT_EQ(headerBalance(), "$123,456,789");
    look("room");
    tap("MyAccountButton");
    look("room-account");
}

TEST_F(LongNames, WagersTicketsAndResultsShowThem)
{
    follow("sports/NFL");
    enterAmount(game(0) + "PSHomeBet", "12345678");
    tap("ContinueBtn1");
    look("straight-confirm");

    startAtMainMenu();
    for (const char* button :
         {"SportsBtn", "ParlayBtn", "SportsFBallBtn", "SubmitBtn", "League101", "SubmitBtn2"})
        tap(button);
    const QString row = game(0);
    // A parlay needs at least two picks, and both come from the same row. The risk can be entered
    // only after the first ContinueBtn1; the second tap on that name leads to the confirmation.
    tap(row + "PSHome");
    tap(row + "OUAway");
    tap("ContinueBtn1");
    enterAmount("ToRiskTxt", "12345678");
    tap("ContinueBtn1");
    look("parlay-confirm");

    follow("highschool");
    tap("HSGirlsBBallBtn");
    tap("SubmitBTN");
    for (const char* select : {"PlaceBets.SelectState", "PlaceBets.SelectLeague"}) {
        tap(QString(select) + ".btnSelectButton");
        tap("Item1");
    }
    tap("PlaceBets.SubmitBTN");
    look("school-lines");
    // The list is looked at while it is open, so that the long team names in it are on the shot; a
    // team is chosen only afterwards.
    tap("PlaceBets.SelectTeam.btnSelectButton");
    look("school-teams");
    tap("Item1");

    follow("horses/us");
    tap("Horses1Btn");
    look("horses-tracks");
    tap("DataContainer.Row0");
    tap("RaceBlock.Row0.ChBoxWin");
    tap("RaceBlock.Row1.ChBoxShow");
    enterAmount("Stake.BetValue", "12345678");
    tap("AddButton");
    // An exacta names the first two finishers, so a horse is marked in each of two rows. The win
    // and show picks were added before, and the ticket is looked at with both kinds on it.
    tap("TabExacta");
    tap("ChBox");
    tap("RaceBlock.Row0.Ch1");
    tap("RaceBlock.Row1.Ch1");
    tap("AddButton");
    look("horses-ticket");

    back();
    back();
    tap("Results1Btn");
    look("horses-results");
    tap("TrackSelect.btnSelectButton");
    look("horses-results-tracks");

    startAtMainMenu();
    tapProfileMenu("DailyFiguresBtn");
    // The wagers placed in the constructor give this total something to open.
    tap("TotalTotal");
    look("wager-details");
    tap("DetailsBox.CloseBtn");
    tap("closeBtn");

    follow("horses/uk");
    tap("Horses2Btn");
    tap("DataContainer.Row0");
    look("horses-named-race");
}

} // namespace
