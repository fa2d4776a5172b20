/*
 * Sends the app from one section into another and checks where it lands, with which purse, and
 * that back still leads to the main menu. One test follows links and notifications from inside a
 * room; the other has the server refuse one request per place with three different codes. Both
 * take their cases from tables and share one check, which fails while a MessageBox is open. Each
 * case begins at the main menu, so none depends on where the last one ended.
 */
#include "app/Soundness.h"
#include "pitboss/RoomDriver.h"
#include "shell/ZiruHeader.h"
#include "shell/notifications/NotificationActions.h"
#include "shell/sections/Navigation.h"

namespace {

/// The ways from one real section into another, for somebody who plays in one room and owns another.
class Crossings : public pitboss::RoomDriver {
protected:
    // The player has to be signed in before the second room is created, or it would not be his.
    // That request bypasses the screens, so the details are loaded again for the app to learn of
    // the room.
    Crossings()
    {
        arrangeRoom();
        become(PLAYER);
        ask("POST", "pitboss/create", {{"name", "The Attic"}});
        main().loadUserDetails(true);
        settle();
    }

    /// The user is in a room exactly while the header shows its purse.
    void expectAt(const QString& screen, Purse purse)
    {
        EXPECT_TRUE(shown(screen)) << texts().join('|').toStdString();
        EXPECT_EQ(int(main().getHeader()->chipsMode()), int(purse));
        EXPECT_EQ(main().getUser().casino.has_value(), purse == Purse::Room);
        EXPECT_FALSE(shown("MessageBox")) << texts("MessageBox").join('|').toStdString();
        expectUsable(*this);
    }

    // The limit of six steps makes a back that leads nowhere fail the check below instead of
    // looping forever. With no section left, the purse must be Chips again, even after a room.
    void backOut()
    {
        for (int step = 0; step < 6 && main().navigation().section(); ++step)
            back();
        expectAt("mainOptions", Purse::Chips);
    }
};

TEST_F(Crossings, LinksAndNotificationsLeadOutOfARoomAndBackLeadsHome)
{
    using enum NotificationButton;
    const auto link = [this](const QString& path) {
        return [this, path] { main().onInvokeHandler({"kavomark://" + path}); };
    };
    const auto notice = [this](const char* category, int code, NotificationButton button) {
        const KNotification row{
            .betType = category, .betCode = code, .eventId = ownerId, .senderId = ownerId};
        return [row, button] { DoNotificationAction(row, button); };
    };
    // Every way starts inside the room. Chips, Tokens or Tournament therefore means that the way
    // has left it, and Room that the figures opened without leaving.
    const struct {
        std::function<void()> follow;
        const char* screen;
        Purse purse = Purse::Chips;
    } ways[] = {
        {link("sports/NFL"), "PSHomeBet"},
        {link("sports/football/101"), "PSHomeBet"},
        {link("sports/soccer"), "LeagueListScreenSoccer"},
        {link("highschool"), "HSSports"},
        {link("highschool/football"), "BetContainer"},
        {link("tournaments/NBA"), "BetSelection", Purse::Tournament},
        {link("horses/jp/tracks"), "Tracks.Row0"},
        {link("casino/slots"), "Game7Btn"},
        {link("casino/baccarat"), "betPlace2"},
        {link("fantasy"), "ContestLobbyBtn", Purse::Tournament},
        {link("pitboss"), "PlayerBtn"},
        {notice("Pitboss", KNotification::PITBOSS_ACCEPTED, OK), "AdminMaintenance.APage", Purse::Tokens},
        {notice("Pitboss", KNotification::PITBOSS_FIGURES, Yes), "PlayerDailyFigures", Purse::Room},
        {notice("Horses", KNotification::HORSES_WAGER_WIN, OK), "PlayerDailyFigures", Purse::Room},
        {notice("BetAFriend", KNotification::BET_A_FRIEND_SCORE, OK), "RefSchedule"},
        {notice("Fantasy", KNotification::FANTASY_CONTEST_OVER, OK), "MyContests", Purse::Tournament},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(testing::Message() << "way " << &way - ways << " to " << way.screen);
        startAtMainMenu();
        enterRoom();
        way.follow();
        settle();
        expectAt(way.screen, way.purse);
        backOut();
    }
}

struct Place {
    const char* name;
    /// From the main menu, or from the room's menu for its purse. The last one sends the request.
    const char* taps;
    const char* request;
    const char* screen;
    Purse purse = Purse::Chips;
};

const Place PLACES[] = {
    {"Sports", "SportsBtn TeaserBtn", "provider2/teasers", "BetSelection"},
    {"Horses", "SportsBtn HorsesBtn Horses1Btn", "horses/tracks", "Tracks"},
    {"Casino", "CasinoBtn Game6Btn", "wager/benter", "Game6Btn"},
    {"FriendBets", "BetAFriendBtn PlayerScheduleBtn", "bet/schedule", "PlayerSchedule"},
    {"Fantasy", "FantasyBtn ContestMyBtn", "fantasy/my", "MyContests", Purse::Tournament},
    {"BackOffice", "PitbossBtn AdminBtn btnOpenWagers", "wager/pitboss_list", "AdminOpenWagers",
     Purse::Tokens},
    {"RoomLines", "StraightWagerBtn SportsFBallBtn SubmitBtn League101 SubmitBtn2", "provider2/games",
     "BetContainer", Purse::Room},
    {"RoomHorses", "HorsesBtn Horses1Btn", "horses/tracks", "Tracks", Purse::Room},
    {"RoomGame", "BetSelection.CasinoBtn Game6Btn betPlace2 dealBtn", "wager/bchange", "dealBtn",
     Purse::Room},
};

class Redirects : public Crossings, public testing::WithParamInterface<Place> {
protected:
    // Walks to the place with its request set to be refused with the code. The peer forgets after
    // the room is entered, so the count covers the taps alone; a last tap that sends nothing
    // fails, and so does a request sent twice.
    void meet(int code)
    {
        startAtMainMenu();
        if (GetParam().purse == Purse::Room)
            enterRoom();
        peer().forget();
        peer().script(GetParam().request, Script::refuse("Not now", code));
        for (const QString& name : QString(GetParam().taps).split(' '))
            tap(name);
        EXPECT_EQ(peer().requests(GetParam().request).size(), 1);
    }
};

TEST_P(Redirects, EachCodeLeadsToItsPlace)
{
    const Place& place = GetParam();

    // The social network's token signs the user in again where he stands.
    meet(ZiruMain::SESSION_EXPIRED);
    EXPECT_EQ(main().getUser().id, playerId);
    expectAt(place.screen, place.purse);

    meet(ZiruMain::RIGHT_WITHDRAWN);
    // The message has to be dismissed first, because expectAt fails while one is shown. RoomGame
    // then falls back to the room's menu and keeps the Room purse, while Sports stays at
    // BetSelection with Chips.
    EXPECT_EQ(dismissMessage(), "Not now");
    expectAt(place.purse == Purse::Room ? "MyAccountButton" : place.screen, place.purse);
    backOut();

    // A suspension shows its own text instead of the "Not now" in the reply, and leads from every
    // place, in a room or not, to the list of rooms with Chips.
    meet(ZiruMain::SUSPENDED);
    EXPECT_TRUE(dismissMessage().startsWith("Wagering has been suspended"));
    expectAt("RoomSelect.Row0", Purse::Chips);
    backOut();
}

// The name becomes part of the test's name, so it must be unique in the table and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Places, Redirects, testing::ValuesIn(PLACES),
                         [](const auto& test) { return test.param.name; });

} // namespace
