/*
 * Exercises the owner's office screen by screen against a room that is already arranged, mostly by
 * making the server's replies fail, wait or make no sense. A test scripts the reply to a path,
 * taps through the screen, and then checks both what is shown and what was sent. Scripted replies
 * are used up one per request, after which the local server answers again, so each must be queued
 * before the tap that triggers its request.
 */
#include "Utils/RowList.h"
#include "pitboss/RoomDriver.h"
#include "platform/TextField.h"

namespace pitboss {
namespace {

constexpr auto SAVE = "pitboss/multisave";
constexpr auto GAMES = "provider2/games";
constexpr auto FIX = "provider2/pitboss";

class Office : public RoomDriver {
protected:
    // Runs before each test, so none depends on what another did to the room. The owner is left
    // signed in with the player already a member.
    Office() { arrangeRoom(); }
};

// A name hidden by the filter is still invited if it was ticked before. Both the invitation and
// the save fail once and succeed on a second tap, with nothing chosen anew.
TEST_F(Office, TicksSurviveTheFilterAndMembersAreNotOffered)
{
    openOffice("btnInvitePlayers");
    tap("btnInvite");
    // The player already belongs to the room, so he is not offered, and with nobody ticked there
    // is nothing to submit.
    EXPECT_FALSE(sees(playerName) || tappable("SubmitBtn"));
    const QString first = text("CheckBoxText");
    tapText(first);
    type("txtFilter", "no such name");
    EXPECT_FALSE(sees(first));
    peer().script("pitboss/invite", Script::dropBefore());
    tap("SubmitBtn");
    dismissMessage();
    tap("SubmitBtn");
    EXPECT_EQ(text("Row0.txtName"), first);

    choose("Row0.selectType", "Gold");
    peer().script(SAVE, Script::refuse());
    tap("ContinueBTN");
    dismissMessage();
    tap("ContinueBTN");
    // Only the end is compared, because the key in front is the id of whichever user came first.
    // Gold stands for package 3 here.
    EXPECT_TRUE(sent(SAVE, "data").endsWith(R"(":{"next":"3"}})"));
    EXPECT_TRUE(shown("AdminHome"));
}

TEST_F(Office, PeopleWithoutTheAppAreInvitedThroughTheSocialNetwork)
{
    openOffice("btnInvitePlayers");
    tap("btnInvite");
    tap("ExternalBtn");
    tap("GameRequest.Row0");
    tap("GameRequest.ConfirmBtn");
    EXPECT_FALSE(sent("pitboss/invite", "uids").isEmpty());
    tap("AdminInvitedPlayers.ContinueBTN");
    // Somebody invited from outside gets no package at this point, so the save carries an empty
    // object.
    EXPECT_EQ(sent(SAVE, "data"), "{}");
}

// The name disappears before the server has answered and returns if the answer is a refusal.
// Holding the reply makes the moment in between visible.
TEST_F(Office, APlayerWhoseDeletionFailsIsBack)
{
    openOffice("btnInvitePlayers");
    tap("btnDelete");
    shot("pitboss-delete-players");
    tap("DeleteBTN");
    shot("pitboss-delete-player");
    EXPECT_EQ(shownText("DeletePlayerConfirmation.txtMessage"),
              "Are you sure you want to delete player from your Casino?");
    tap("NoBtn");
    peer().script("pitboss/delete", {Script::Hold, false, Script::refuse().answer});
    tap("DeleteBTN");
    tap("YesBtn");
    EXPECT_FALSE(sees(playerName));
    releaseReplies();
    dismissMessage();

    // The same player can be deleted again at once. The count of two proves that the second
    // attempt really reached the server.
    tap("DeleteBTN");
    tap("YesBtn");
    EXPECT_EQ(peer().requests("pitboss/delete").size(), 2);
    back();
    tap("btnDelete");
    EXPECT_FALSE(sees(playerName));
}

// The button follows the form: disabled while nothing has changed or a limit is invalid, enabled
// for a valid change, and disabled again after a successful save.
TEST_F(Office, AnInvalidLimitIsNeverSavedAndAFailedSaveCanBeRepeated)
{
    openOffice("btnPlayerMaintenance");
    EXPECT_FALSE(tappable("ContinueBTN"));
    type("txtWeekLimit", "2000");
    type("txtGameLimit", "lots");
    // Clicked directly because the button is disabled at this point; even a click that gets
    // through must not send anything.
    clip("ContinueBTN").click();
    settle();
    EXPECT_TRUE(peer().requests(SAVE).isEmpty() && !tappable("ContinueBTN"));
    EXPECT_EQ(root().text("txtGameLimit").color(), QColor(Qt::red));

    type("txtGameLimit", "450");
    key(Qt::Key_Return);
    // The first save is lost, yet the typed values stay and the second tap stores them, as the
    // reopened player list shows.
    peer().script(SAVE, Script::dropBefore());
    tap("ContinueBTN");
    dismissMessage();
    tap("ContinueBTN");
    EXPECT_FALSE(tappable("ContinueBTN"));
    back();
    tap("btnPlayerList");
    EXPECT_EQ(text("txtGameLimit") + '/' + text("txtWeekLimit"), "450/2,000");
}

TEST_F(Office, LinesAreSavedWithThePeriodThatTheyWereLoadedFor)
{
    openOffice("btnLineEntry");
    tap("ContinueBtn");
    // Without a sport there are no lines, so nothing is sent and no period can be chosen.
    EXPECT_TRUE(peer().requests(FIX).isEmpty() && !tappable("SelectPeriod.btnSelectButton"));
    choose("SelectSport", "Football");
    EXPECT_EQ(sent(GAMES, "entry") + '/' + sent(GAMES, "room_id"), "1/" + ownerId);
    choose("SelectPeriod", "1st Half");

    // What is typed outlives its row, and a failed load.
    type("Row2.OUUnder", "-125");
    // Scrolling to the last row and back takes the edited row out of view, so the typed text has
    // to be kept apart from the row that shows it. The cast is unchecked: DataContainer must be a
    // RowList.
    auto& list = static_cast<RowList&>(clip("DataContainer"));
    list.reveal(list.count() - 1);
    list.goTop();
    peer().script(GAMES, Script::dropBefore());
    choose("SelectPeriod", "Game");
    dismissMessage();
    // When the load for "Game" fails, the select goes back to the period whose lines are still on
    // screen. Otherwise the -125 would be saved for the wrong period.
    EXPECT_EQ(text("SelectPeriod") + text("Row2.OUUnder"), "1st Half-125");

    tap("ContinueBtn");
    const Json line = Json::parse(sent(FIX, "data").toUtf8()).list().at(0);
    EXPECT_EQ(line["period"].text() + line["underPrice"].text(), "1H-125");
    // Only the side that was typed gets a mark.
    EXPECT_EQ(clip("Row2.ShadeOUOver").label(), "none");
    EXPECT_NE(clip("Row2.ShadeOUUnder").label(), "none");

    back();
    tap("btnLineEntry");
    // Opened again, the screen starts without a sport and without rows.
    EXPECT_FALSE(shown("Row0") || sees("Football"));
}

// After a refused load a select returns to the choice whose data is still shown, and leaving a
// screen resets its selects.
TEST_F(Office, TheSelectsAgreeWithWhatIsShown)
{
    openOffice("btnOpenWagers");
    choose("SelectType", "Parlay");
    back();
    tap("btnOpenWagers");
    EXPECT_EQ(text("SelectType"), "All Wagers");
    back();

    tap("btnAgentPosition");
    // Queued after the screen has opened, so it answers the choice of "Yesterday"; the refusal
    // below answers "This Week".
    reply("pitboss/agent",
          R"({"wagers": [{"sport": "Soccer", "event_id": 8, "bets": {"AWAY": {"OU": 1250.4}}}]})");
    choose("SelectDays", "Yesterday");
    peer().script("pitboss/agent", Script::refuse());
    choose("SelectDays", "This Week");
    dismissMessage();
    choose("SelectSport", "Soccer");
    // The amounts are still yesterday's, so the select says so too; 1250.4 is shown without its
    // fraction.
    EXPECT_EQ(text("SelectDays") + text("TotalGAway"), "Yesterday1,250");
    reply("pitboss/game", "{}");
    tap("TotalGAway");
    // Day 1 is yesterday, followed by the line OU and the side AWAY of the tapped cell.
    EXPECT_EQ(sent("pitboss/game", "d") + sent("pitboss/game", "line") + sent("pitboss/game", "side"),
              "1OUAWAY");
    // Leaves with the details still open, to check that they are gone when the screen is opened
    // again.
    back();
    tap("btnAgentPosition");
    EXPECT_EQ(text("SelectDays"), "Today");
    EXPECT_FALSE(shown("GameDetailsBox"));
}

TEST_F(Office, ADayIsOpenedForTheWeekThatIsShown)
{
    const QByteArray figures = R"({"intervals": [{"label": "Long ago", "value": 3}], "people": [
        {"user": {"id": 5, "name": "Wolfeschlegelsteinhausen Bergerdorff"}, "mon": "0", "wed": -98765432100,
         "fri": -987654321},
        {"user": {"id": 6, "name": "<b>Bo</b>"}, "wed": "250", "fri": 1200}]})";
    // Queued twice: once for opening the screen and once for choosing "Long ago".
    reply("pitboss/daily_figures", figures);
    reply("pitboss/daily_figures", figures);
    openOffice("btnDaily");
    EXPECT_EQ(sent("pitboss/daily_figures", "week"), "");
    choose("SelectPeriod", "Long ago");
    shot("pitboss-figures-large");
    // -98,765,432,100 and 250 added up, although the second amount arrives as text.
    EXPECT_EQ(text("Totals.TextWed"), "-$98,765,431,850");
    // Nine digits and a sign stay at nearly the size of the rest, in a day's cell and in a total.
    EXPECT_EQ(text("Totals.TextFri"), "-$987,653,121");
    for (const char* cell : {"Row0.TextFri", "Totals.TextFri"})
        EXPECT_GE(clip(cell).text("txtText").property("size").toInt(), 17) << cell;
    // A day without an amount has no details to open.
    EXPECT_FALSE(clip("Row0.TextMon").listensTo(Pointer::Click));
    reply("panels/history", "{}");
    tap("Row1.TextWed");
    const Heard day = peer().last("panels/history");
    // User 6, day 2 and week 3, then the room. Days count from Monday as 0, so Wednesday is 2, and
    // the week is the value of the chosen interval.
    EXPECT_EQ(day.field("id") + day.field("day") + day.field("week") + day.field("room_id"), "623" + ownerId);
    tap("CloseBtn");
    choose("SelectPeriod", "This Week");
    EXPECT_EQ(sent("pitboss/daily_figures", "week"), "0");
}

// A lost reply must end the loading and show a message. The malformed one has wrong types in
// nearly each field, and there the screen only has to stay usable enough to be left.
TEST_F(Office, EveryScreenSurvivesALostOrSenselessReply)
{
    const std::pair<const char*, const char*> screens[] = {
        {"btnDaily", "pitboss/daily_figures"},     {"btnOpenWagers", "wager/pitboss_list"},
        {"btnPlayerList", "pitboss/players"},      {"btnPlayerMaintenance", "pitboss/players"},
        {"btnAgentPosition", "pitboss/agent"},     {"btnActionByPlayer", "pitboss/action_figures"},
        {"btnTokenInventory", "pitboss/inventory"}};
    openOffice();
    for (const auto& [tile, path] : screens) {
        peer().script(path, Script::dropBefore());
        tap(tile);
        EXPECT_FALSE(loading() || dismissMessage().isEmpty()) << tile;
        back();
        reply(path,
              R"({"people": [1, null], "pending": [[]], "players": [{"accepted": 1, "token": 9, "active": 1}],
                        "wagers": ["x"], "intervals": 4, "inventory": [], "item": true})");
        tap(tile);
        back();
    }
    // The balances show that the app still works after the whole round: tokens in the office, the
    // player's own kind of chips outside it.
    EXPECT_EQ(headerBalance(), "90 Tokens");
    back();
    EXPECT_EQ(headerBalance(), "$10,000");
}

} // namespace
} // namespace pitboss
