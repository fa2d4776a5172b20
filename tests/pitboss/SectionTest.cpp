/*
 * Drives the pitboss screens through taps and typed text against a scripted peer, then checks what
 * the user can see, tap and spend. The first tests use the driver as it comes and cover roles,
 * room creation and the instructions. The later ones start from an arranged room and a player, and
 * cover entry, rights, figures and the chip purse. A script must be in place before the tap that
 * sends its request, and a held reply arrives at releaseReplies().
 */
#include "Utils/SimpleSelect.h"
#include "pitboss/Pitboss.h"
#include "pitboss/RoomDriver.h"
#include "platform/LocalStore.h"
#include "shell/sections/Navigation.h"

namespace pitboss {
namespace {

using Section = RoomDriver;

// The admin view is recognised by its create button being tappable while the button leading to it
// is not. It has to come up both by direct navigation and after a logout followed by a social
// sign-in from the admin button.
TEST_F(Section, TheRolesFollowTheUser)
{
    main().navigation().openPitboss()->takeMeToAdminMaintenance();
    EXPECT_TRUE(tappable("CreateRoomBtn") && !tappable("AdminBtn"));
    logOut();
    tap("PitbossBtn");
    tap("AdminBtn");
    signInSocial(OWNER);
    EXPECT_TRUE(tappable("CreateRoomBtn") && !tappable("AdminBtn"));
}

TEST_F(Section, ARoomNeedsANameOfUpTo25Characters)
{
    tap("PitbossBtn");
    tap("CreateRoomBtn");
    tap("StartBtn");
    EXPECT_EQ(dismissMessage(), "Name is empty!");
    // One character over the limit is refused; the same field with 25 passes the check further
    // down and reaches the peer.
    type("txtRoomName", QString(26, 'w'));
    tap("StartBtn");
    EXPECT_EQ(dismissMessage(), "Name is too long!");

    type("txtRoomName", QString(25, 'w'));
    peer().script("pitboss/create", Script::dropBefore());
    tap("StartBtn");
    dismissMessage();
    peer().script("pitboss/create", Script::hold());
    // The second tap comes while the first request is still unanswered and must not send another.
    // Of the three taps made with a valid name, two requests may be on record at the end.
    tap("StartBtn");
    tap("StartBtn");
    back();
    // The reply arrives after the user has gone back, so it must not pull him into the admin view:
    // the admin button stays tappable.
    releaseReplies();
    EXPECT_EQ(peer().requests("pitboss/create").size(), 2);
    EXPECT_TRUE(tappable("AdminBtn"));
}

TEST_F(Section, AnUnreadableCreationMakesNoRoomUntilTheServerTellsOfOne)
{
    tap("PitbossBtn");
    tap("CreateRoomBtn");
    type("txtRoomName", "The Den");
    const struct {
        Script script;
        // Whether the room exists on the server although its answer could not be read. The case
        // without a room comes first, because a room once made would still be there in the next
        // round.
        bool made;
    } answers[] = {{Script::raw("<html><body>Bad gateway</body></html>"), false},
                   {Script::garble("<html><body>Bad gateway</body></html>"), true}};
    for (const auto& [script, made] : answers) {
        peer().script("pitboss/create", script);
        tap("StartBtn");
        EXPECT_TRUE(dismissMessage().startsWith("The server's answer could not be understood"));
        EXPECT_TRUE(shown("Create") && !main().getUser().pitboss);
        // Coming back to the foreground is what brings the user's state up to date: straight after
        // the unreadable answer neither case shows a room, and afterwards the garbled one does.
        returnToForeground();
        EXPECT_EQ(main().getUser().pitboss.has_value(), made);
    }
    back();
    EXPECT_TRUE(tappable("AdminBtn") && !tappable("CreateRoomBtn"));
}

TEST_F(Section, TheInstructionsComeDailyUntilHidden)
{
    LocalStore("SettingsData").set("pitbossInfoHidden", false);
    // Goes back to the lobby first, so that each call is a fresh visit to the section and can be
    // repeated from any page of the instructions.
    const auto visitShowsThem = [this] {
        tap("HeaderBtn");
        tap("PitbossBtn");
        return shown("InstructionsBox");
    };
    ASSERT_TRUE(visitShowsThem());
    shot("pitboss-instructions1");
    tap("NextBTN");
    shot("pitboss-instructions2");
    tap("Page3Button");
    shot("pitboss-instructions3");
    EXPECT_TRUE(shown("Page3") && !shown("Page2") && !shown("NextBTN"));
    // A second visit on the same day stays quiet even though the user has not hidden the
    // instructions.
    EXPECT_FALSE(visitShowsThem());

    jump(24h);
    ASSERT_TRUE(visitShowsThem());
    tap("HideBTN");
    // A full day would bring the instructions back, as it did above, so their absence now is due
    // to the hide button.
    jump(24h);
    EXPECT_FALSE(visitShowsThem());
}

TEST_F(Section, TheInstructionsDrawTheScreensAsTheyAre)
{
    LocalStore("SettingsData").set("pitbossInfoHidden", false);
    tap("PitbossBtn");
    ASSERT_TRUE(shown("Page1"));
    for (const char* tile : {"btnDaily", "btnOpenWagers", "btnLineEntry", "btnPlayerList", "btnAgentPosition",
                             "btnActionByPlayer", "btnInvitePlayers", "btnHandle", "btnPlayerMaintenance",
                             "btnTokenInventory", "btnDeleteWagers", "btnBetTicker"}) {
        // The string_view makes this a comparison of text; two const char pointers would be
        // compared by address.
        const bool inert = tile == std::string_view("btnHandle") || tile == std::string_view("btnBetTicker");
        EXPECT_EQ(clip(QString("Page1.") + tile).shownGrey(), inert) << tile;
    }

    tap("Page3Button");
    const QList<Clip*> choices = findAll("Page3.selectType");
    ASSERT_EQ(choices.size(), 3);
    for (const Clip* choice : choices) {
        // The office's own select: its choice at the left, the chevron at the right.
        ASSERT_TRUE(qobject_cast<const SimpleSelect*>(choice));
        const Clip& label = choice->child("txtText");
        EXPECT_FALSE(label.property("text").toString().isEmpty());
        // Compares the centre of the label with the centre of the select: a label at 10 with a
        // width of 80 has its centre at 50, which is in the left half of a select 200 wide.
        EXPECT_LT(label.x() + label.width() / 2, choice->width() / 2);
    }
}

// Starts each test with the room already arranged and the player as the current user, but still
// outside the room; tests that need to be inside call enterRoom() themselves.
class Room : public RoomDriver {
protected:
    static constexpr auto CHANGE = "wager/bchange";

    Room()
    {
        arrangeRoom();
        become(PLAYER);
    }

    // Must start on the bet selection menu of an entered room. Each tap opens or enables what the
    // next one needs, and the deal sends the stake as the first CHANGE request.
    void startCoup()
    {
        for (const char* button : {"BetSelection.CasinoBtn", "Game6Btn", "betPlace2", "dealBtn"})
            tap(button);
    }
    // Counts the CHANGE requests on record, not new ones: the stake is the first and the payout
    // the second. It therefore fits one coup per test.
    void awaitPayout()
    {
        advanceUntil([this] { return peer().requests(CHANGE).size() == 2; });
    }
    // The cast is unchecked and relies on openPitboss() returning a Pitboss.
    Pitboss& openSection() { return static_cast<Pitboss&>(*main().navigation().openPitboss()); }
};

TEST_F(Room, AnEntryWaitsForTheLeaguesAndBackUnwindsIt)
{
    peer().script("provider2/pro", Script::hold());
    openSection().takeMeIntoAccountHistory(ownerId);
    settle();
    // Proves that the entry is really waiting for the leagues; without it the release below could
    // be a step with no effect.
    ASSERT_EQ(peer().held(), 1);
    releaseReplies();
    // The jump into the history has to leave the same trail as walking there, so going back passes
    // through the account and the menu before the lobby.
    for (const char* screen : {"AccountHistory", "MyAccount", "BetSelection"}) {
        EXPECT_TRUE(shown(screen)) << screen;
        back();
    }
    EXPECT_TRUE(tappable("PlayerBtn"));
    EXPECT_FALSE(main().getUser().casino);
    // Outside the room the header shows the player's own chips again instead of the room's purse.
    EXPECT_EQ(headerBalance(), "$10,000");
}

TEST_F(Room, AnEntryThatWasGivenUpDoesNotHappen)
{
    peer().script("pitboss/enter", Script::hold());
    enterRoom();
    clip("backBtn").click();
    releaseReplies();
    EXPECT_TRUE(tappable("PlayerBtn"));
    EXPECT_FALSE(main().getUser().casino);
}

TEST_F(Room, UnreadableAnswersOpenNeitherTheRoomNorItsCasino)
{
    // The first is no JSON at all; the second is valid JSON whose fields have the wrong types.
    // Both must be refused as a whole.
    const Script unreadable[] = {Script::raw("<html><body>Bad gateway</body></html>"),
                                 Script::garble(R"({"player": 7, "casino": 0})")};
    for (const Script& script : unreadable) {
        peer().script("pitboss/enter", script);
        enterRoom();
        EXPECT_TRUE(dismissMessage().startsWith("The server's answer could not be understood"));
        EXPECT_TRUE(shown("RoomSelect") && !main().getUser().casino);
        EXPECT_EQ(headerBalance(), "$10,000");
        // Returns to the lobby, from where enterRoom() can start again in the next round.
        tap("HeaderBtn");
    }
    enterRoom();
    peer().script("pitboss/casino", unreadable[0]);
    tap("BetSelection.CasinoBtn");
    EXPECT_TRUE(dismissMessage().startsWith("The server's answer could not be understood"));
    EXPECT_TRUE(shown("BetSelection") && !shown("Game6Btn"));
    EXPECT_EQ(headerBalance(), "$2,500");
    // Nothing else of its answer is read.
    peer().script("pitboss/casino", unreadable[1]);
    tap("BetSelection.CasinoBtn");
    EXPECT_TRUE(shown("Game6Btn"));
}

TEST_F(Room, TheMenuOffersWhatTheRightsAllow)
{
    // Rights missing from the reply count as not given. Parlays and teasers stay shut here
    // although they are set to 1, while the text "0" opens the horses button.
    reply("pitboss/enter", R"({"player": {"can_parlays": 1, "can_teasers": 1, "can_horses": "0"}})");
    enterRoom();
    for (const char* button : {"StraightWagerBtn", "ParlayBtn", "TeaserBtn", "BetSelection.CasinoBtn"})
        EXPECT_FALSE(tappable(button)) << button;
    EXPECT_TRUE(tappable("HorsesBtn"));
    // There was no countdown either.
    advance(3s);
    EXPECT_TRUE(tappable("MyAccountButton"));
}

TEST_F(Room, ASuspendedPlayerIsTakenOutAndTheNextUserSeesNoneOfHisRooms)
{
    enterRoom();
    peer().script("pitboss/casino", Script::refuse("Suspended", 105));
    tap("BetSelection.CasinoBtn");
    dismissMessage();
    EXPECT_TRUE(shown("RoomSelect") && sees("The Den") && !main().getUser().casino);

    // Changes the user without leaving the section by hand, so a room list kept from the player
    // before would still be visible.
    become(2);
    main().pitbossTakeOutToLoginScreen(false);
    settle();
    EXPECT_FALSE(sees("The Den"));
}

TEST_F(Room, AnOlderChipReplyNeverOverwritesANewerPurse)
{
    enterRoom();
    // The stake's reply is held and the payout's is given at once, so they arrive in reverse
    // order. The late one says 1 chip and must not replace the 777 already shown.
    peer().script(CHANGE, {Script::Hold, false, {R"({"player": {"chips": 1}})"}});
    reply(CHANGE, R"({"player": {"chips": 777, "can_sports": 1, "game_limit": 9}})");
    startCoup();
    awaitPayout();
    releaseReplies();
    EXPECT_EQ(headerBalance(), "$777");
    EXPECT_EQ(main().getUser().casino->gameLimit, 9);

    // The casino right has gone with that reply, but the menu keeps its button until it is next built.
    back();
    back();
    EXPECT_TRUE(tappable("BetSelection.CasinoBtn"));
}

TEST_F(Room, AChipReplyWithoutAPlayerChangesNothingAndBackGivesNoWarning)
{
    enterRoom();
    reply(CHANGE, "{}");
    startCoup();
    EXPECT_TRUE(dismissMessage().startsWith("The server's answer could not be understood"));
    const double stake = sent(CHANGE, "value").toDouble();
    EXPECT_EQ(sent(CHANGE, "room_id"), ownerId);
    back();
    EXPECT_TRUE(tappable("Game6Btn"));
    // The stake was sent as a signed change and stays applied when the answer cannot be used: a
    // value of -100 would leave 2,400 of the 2,500.
    EXPECT_EQ(main().getChips(Purse::Room), 2500 + stake);
    EXPECT_TRUE(main().getUser().casino->canPlayCasino);
}

TEST_F(Room, LastWeeksDayIsAskedForLastWeek)
{
    reply("panels/daily_figures", R"({"total": {"mon": -12.7, "tue": 0.6, "wed": 1234.5, "thu": 0.7}})");
    openSection().takeMeIntoFigures(ownerId);
    settle();
    // Amounts are cut towards zero, and the total is added up before it is cut: -12.7 + 0.6 +
    // 1234.5 + 0.7 is 1223.1, hence $1,223, whereas adding the cut days would give $1,222.
    EXPECT_EQ(text("TextMon") + text("TextTue") + text("TextWed") + text("TextTotal"), "-$12$0$1,234$1,223");
    tap("LastWeekButton");
    tap("TextSun");
    // Last week is week -1, and Sunday is day 6.
    EXPECT_EQ(sent("panels/history", "week") + '/' + sent("panels/history", "day"), "-1/6");
}

} // namespace
} // namespace pitboss
