/*
 * Drives the fantasy contest screens from end to end against a scripted server: the lobby, the
 * lineup builder, the creation form and the player's own contests. The fixture signs up and opens
 * the section, so a test starts at the screen that holds ContestLobbyBtn. Answers are set up
 * before the tap that asks for them, as contest lists through serve() or as single replies and
 * failures through peer().script(). Moving the test's clock makes contests start, and the checks
 * then read texts, buttons and chip counts.
 */
#include "Contestant.h"

namespace fantasy {
namespace {

class FantasyScreens : public Contestant {
protected:
    FantasyScreens()
    {
        signUp();
        openSection();
    }

    // Leaves the lineup builder open on the one contest offered. It has to be called from the
    // section's first screen, since its first tap is on ContestLobbyBtn.
    void openBuilder(const QJsonObject& offered)
    {
        serve("fantasy/lobby", {offered});
        tap("ContestLobbyBtn");
        tap("Row0.EnterBTN");
    }

    // Joins the row names without a separator, so contests named with one letter give a string
    // such as "abc" that shows both which rows are listed and in what order.
    QString listed() const
    {
        QString names;
        for (int row = 0; row < rowCount(); ++row)
            names += text(QString("Row%1.ContestText").arg(row));
        return names;
    }
};

TEST_F(FantasyScreens, TheLobbyFiltersAndDropsWhatHasStarted)
{
    serve("fantasy/lobby",
          {contest("a", 60, {{"league", "2"}}), contest("b", 120, {{"type", "head"}}),
           contest("c", 900, {{"public", 0}, {"fee", "free"}, {"user_id", 7}, {"multiple", 1}})});
    tap("ContestLobbyBtn");
    EXPECT_EQ(text("Row2.TotalText"), "$0.00");
    EXPECT_TRUE(shown("Row0.IconG") && shown("Row2.IconM") && !shown("Row2.IconG") && !shown("Row0.IconM"));
    EXPECT_FALSE(tappable("Sport1"));
    // Each tap acts on the filters left by the taps before it, so the order of the pairs matters.
    // A second tap on CheckPrivate or Sport5 lifts that filter again, and Sport5 is tried while
    // TypeContests still leaves out b. The last tap leaves Sport3 on, which hides a.
    for (const auto& [button, names] : {std::pair{"CheckPublic", "ab"},
                                        {"CheckPrivate", "c"},
                                        {"CheckPrivate", "abc"},
                                        {"TypeHead", "b"},
                                        {"TypeContests", "ac"},
                                        {"Sport5", "a"},
                                        {"Sport5", "ac"},
                                        {"TypeAll", "abc"},
                                        {"Sport3", "bc"}}) {
        tap(button);
        EXPECT_EQ(listed(), names) << button;
    }

    // A QPointer turns null when its object is destroyed, so the comparison fails if the row was
    // rebuilt. After 70 s only the hidden a (60 s) has started and b's row must stay the same
    // object; after 130 s b (120 s) has gone as well.
    const QPointer<Clip> row = &clip("Row0");
    advance(70s);
    EXPECT_EQ(&clip("Row0"), row);
    advance(60s);
    EXPECT_EQ(listed(), "c");

    tap("Row0.EnterBTN");
    EXPECT_EQ(text("ContestNameText"), "c");
    // The new answer is set while the builder is still open, so finding d after back() shows that
    // the lobby asks again on return.
    serve("fantasy/lobby", {contest("d", 60, {{"sport", "HOCKEY"}})});
    back();
    EXPECT_EQ(listed(), "d");
}

TEST_F(FantasyScreens, TheLobbyShowsAnOrdinaryNameWholeBesideBothMarks)
{
    const QString ordinary = "Three Rivers Conference High Roller Duel";
    const QString overlong = ordinary + " of the Featherstonehaugh-Worthington Memorial Weekend Series";
    serve("fantasy/lobby",
          {contest(ordinary, 900, {{"multiple", 1}}), contest(overlong, 900, {{"multiple", 1}})});
    tap("ContestLobbyBtn");
    shot("fantasy-lobby-names");
    // Both names wrap to two lines at size 20, so a long name is neither shrunk nor given a third
    // line; only the overlong one is cut.
    for (const auto& [row, cut] : {std::pair{"Row0.ContestText", false}, {"Row1.ContestText", true}}) {
        EXPECT_EQ(clip(row).property("truncated").toBool(), cut) << row;
        EXPECT_EQ(clip(row).property("lineCount").toInt(), 2) << row;
        EXPECT_EQ(clip(row).property("size").toInt(), 20) << row;
    }

    // The builder's banner has room for the ordinary name at its own size.
    tap("Row0.EnterBTN");
    shot("fantasy-lineup-long-name");
    EXPECT_FALSE(clip("ContestNameText").property("truncated").toBool());
}

TEST_F(FantasyScreens, EachCaptionIsDrawnInTheCaseOfItsPhrase)
{
    const auto expectDrawn = [this](std::initializer_list<std::pair<const char*, const char*>> fields) {
        for (const auto& [path, drawn] : fields)
            EXPECT_EQ(shownText(path), drawn) << path;
    };
    expectDrawn({{"InitScreen.TitleText", "FANTASY SPORTS"},
                 {"InitScreen.DailyLabel", "DAILY CONTESTS"},
                 {"ContestLobbyBtn", "Contest Lobby"},
                 {"LeagueJoinBtn", "Join League"}});

    serve("fantasy/lobby", {contest("Cup", 900)});
    tap("ContestLobbyBtn");
    // LogoMC and TypesLabel hold the same words in different case, so capitalising every caption,
    // or none, would fail here.
    expectDrawn({{"LobbyScreen.LogoMC", "FANTASY SPORTS"},
                 {"LobbyScreen.TypesLabel", "Fantasy Sports"},
                 {"LobbyScreen.StartTimeLabel", "Start Time (ET)"},
                 {"LobbyScreen.Sport5", "HSBB"},
                 {"Row0.EnterBTN", "ENTER"}});

    tap("Row0.EnterBTN");
    expectDrawn({{"LineUpScreen.EntryLabel", "ENTRY FEE"},
                 {"LineUpScreen.StartTimeLabel", "Contest Starts (ET)"},
                 {"LineUpScreen.ClearBTN", "CLEAR"}});
    EXPECT_TRUE(shownText("LineUpScreen.LineupLabel").startsWith("Lineup locks @ "));
}

TEST_F(FantasyScreens, AVisitorMayBrowseButNotEnter)
{
    // The fixture has already signed up, so the test logs out and opens the section afresh as a
    // visitor.
    back();
    logOut();
    openSection();
    tap("ContestLobbyBtn");
    tap("Row0.EnterBTN");
    EXPECT_TRUE(shown("AuthScreens") && shown("LobbyScreen"));
    signIn();
    EXPECT_EQ(headerBalance(), "$5,000");
}

TEST_F(FantasyScreens, AStartedContestIsLeftWithNothingCharged)
{
    // The start lies 5 s ahead and the clock moves 6 s, so the message has to come by itself,
    // without a tap in the builder.
    openBuilder(contest("soon", 5));
    advance(6s);
    EXPECT_EQ(dismissMessage(), "Contest has just started!");
    EXPECT_TRUE(shown("LobbyScreen"));

    // A failed send stops the check, so that it is the server that refuses the next one.
    chooseSport(NBA);
    tap("Row0.EnterBTN");
    pickCheapLineup();
    peer().script("fantasy/enter", Script::dropBefore());
    tap("EnterBTN");
    dismissMessage();
    jump(10min);
    tap("EnterBTN");
    EXPECT_EQ(dismissMessage(), "Contest has just started!");
    EXPECT_TRUE(shown("LobbyScreen"));
    // The header and the server's own count are both checked, since either could be charged
    // without the other.
    EXPECT_EQ(headerBalance(), "$5,000");
    EXPECT_EQ(serverChips(Purse::Tournament), 5000);
}

TEST_F(FantasyScreens, AnAcceptedEntryIsDeductedWhateverBecomesOfItsReply)
{
    openBuilder(contest("dear", 900, {{"fee", 5000}}));
    pickCheapLineup();
    // 4999 is one chip short of the fee and is refused, while exactly 5000 is enough for the entry
    // to be sent.
    main().setChips(4999, Purse::Tournament);
    tap("EnterBTN");
    EXPECT_EQ(dismissMessage(), "Not Enough Chips to Make Contest Fee!");
    main().setChips(5000, Purse::Tournament);
    tap("chipBtn");
    // What an entry cost is the reply's to say, and without it the reply tells of nothing.
    peer().script("fantasy/enter", Script::raw(R"({"success": true, "fee": null})"));
    tap("EnterBTN");
    EXPECT_TRUE(dismissMessage().startsWith("The server's answer could not be understood"));
    EXPECT_EQ(main().getChips(Purse::Tournament), 5000);
    // Here the fee is a string and there is no success field, yet the entry counts as accepted:
    // 5000 less 5000 leaves $0.
    peer().script("fantasy/enter", Script::raw(R"({"fee": "5000"})"));
    tap("EnterBTN");
    EXPECT_EQ(headerBalance(), "$0");

    main().setChips(5000, Purse::Tournament);
    chooseSport(NBA);
    tap("Row0.EnterBTN");
    pickCheapLineup();
    // The reply is held until the section has been left, so the deduction has to reach the purse
    // without the builder on screen.
    peer().script("fantasy/enter", Script::hold());
    tap("EnterBTN");
    main().enableMainScreen();
    releaseReplies();
    // The next check alone would also pass if neither side had charged anything.
    EXPECT_LT(main().getChips(Purse::Tournament), 5000);
    EXPECT_EQ(main().getChips(Purse::Tournament), serverChips(Purse::Tournament));
    EXPECT_EQ(headerBalance(), "$10,000");
    EXPECT_FALSE(loading() || shown("LobbyScreen"));
}

TEST_F(FantasyScreens, AMarkupPageSavesNoChangeOfLineup)
{
    // A contest with an entry_id has been entered before, so EnterBTN sends fantasy/update and not
    // fantasy/enter.
    openBuilder(contest("mine", 900, {{"entry_id", "7"}}));
    pickCheapLineup();
    peer().script("fantasy/update", Script::raw("<html>Please wait</html>"));
    tap("EnterBTN");
    // The wording is left open; what counts is that the page is not taken for a success and the
    // builder stays open.
    EXPECT_FALSE(dismissMessage().isEmpty());
    EXPECT_TRUE(shown("LineUpScreen"));
}

TEST_F(FantasyScreens, TheBuilderSurvivesMissingPlayersAndUnknownSports)
{
    peer().script("fantasy/players", Script::refuse());
    openBuilder(contest("a", 900));
    dismissMessage();
    // With no players loaded, clearing and sorting have to cope with an empty list.
    tap("ClearBTN");
    tap("SortNameButton");
    EXPECT_FALSE(shown("TeamContainer.Row0"));
    // Two steps lead from the builder over the lobby to the first screen, where openBuilder() has
    // to begin.
    back();
    back();

    openBuilder(contest("b", 900, {{"sport", "GOLF"}}));
    tap("Row0.AcceptButton");
    EXPECT_FALSE(shown("TeamContainer.Row0") || shown("SortName") || tappable("EnterBTN"));
}

TEST_F(FantasyScreens, TheFormKeepsItsRulesAndItsContents)
{
    tap("ContestCreateBtn");
    EXPECT_FALSE(tappable("Day2027-03-20"));
    // The form reports one fault at a time, in the order name, date, games, fee, and the steps
    // below mend each fault once it has been reported.
    tap("NextBTN");
    EXPECT_EQ(dismissMessage(), "Empty name!");
    typeKeys("Cup");
    chooseSport(NBA);
    chooseDay(-1);
    EXPECT_EQ(dismissMessage(), "Please select valid contest date!");

    chooseDay(0);
    // The games asked for on day 0 must not stand in for those of day 1, whose request fails.
    peer().script("fantasy/games", Script::dropBefore());
    chooseDay(1);
    dismissMessage();
    tap("NextBTN");
    EXPECT_EQ(dismissMessage(), "No games for selected date!");

    chooseDay(2);
    tap("NextBTN");
    EXPECT_EQ(dismissMessage(), "Please enter entry fee!");
    // The leading zero is dropped: the keys 0 and 7 make a fee of 7, and two places at 7 give a
    // total of 14.
    tap("mcKeyboard.btn0");
    tap("mcKeyboard.btn7");
    EXPECT_EQ(text("PrizeTotalText"), "$ 14");
    shot("fantasy-create-keypad");
    tap("mcKeyboard.btnDone");
    // TypeHead locks the size, and going back to TypeContest shows 2 and not the 5 chosen here.
    // The two texts are read as one string, "2" followed by "No".
    choose("SelectSize", "5");
    tap("TypeHead");
    EXPECT_FALSE(tappable("SelectSize.btnSelectButton"));
    tap("TypeContest");
    EXPECT_EQ(text("SelectSize.txtText") + text("SelectMultiple.txtText"), "2No");

    // Each failure must leave the form filled in, because the tap after the loop sends it again
    // with nothing retyped and still expects the fee 7.
    for (const Script& failure : {Script::dropBefore(), Script::refuse(), Script::raw("{}")}) {
        peer().script("fantasy/create", failure);
        tap("NextBTN");
        dismissMessage();
    }
    tap("NextBTN");
    EXPECT_EQ(peer().last("fantasy/create").field("fee"), "7");
    EXPECT_EQ(text("LineUpScreen.ContestNameText"), "Cup");
    back();
    tap("ContestCreateBtn");
    // Name, fee and games are empty again after a success, so all that remains of the joined
    // string is the "Yes" of SelectMultiple, which read "No" before.
    EXPECT_EQ(text("ContestNameText") + text("FeeText") + text("GamesListText") +
                  text("SelectMultiple.txtText"),
              "Yes");
}

TEST_F(FantasyScreens, MyContestsGoLiveAndSendTheirIdsBackUnchanged)
{
    serve("fantasy/my",
          {contest("a", 5, {{"entry_id", "e-77"}}), contest("b", -5), contest("c", -5, {{"status", 9}})});
    tap("ContestMyBtn");
    // The button follows the contest's state: a starts in 5 s, b began 5 s ago and c has status 9.
    // Once 6 s have passed, a offers EnterLiveBTN too.
    EXPECT_TRUE(shown("Row0.EnterBTN") && shown("Row1.EnterLiveBTN") && shown("Row2.ResultsBTN"));
    advance(6s);
    tap("Row0.EnterLiveBTN");
    // An id that is not a number shows that it is passed on as text; a conversion on the way would
    // lose it.
    EXPECT_EQ(peer().last("fantasy/entry").field("id"), "e-77");
    dismissMessage();

    // Every field has the wrong shape: a number for the contest, a null inside the team and a
    // string for the players. The screen must still lay itself out.
    peer().script("fantasy/entry", Script::raw(R"({"contest": 3, "team": [1, null], "players": "none"})"));
    tap("Row0.EnterLiveBTN");
    EXPECT_EQ(clip("PrizeArea").height(), 125);

    serve("fantasy/my", {contest("a", 900)});
    back();
    peer().script("fantasy/entry", Script::hold());
    tap("Row0.EnterBTN");
    // The screen is left while its reply is held. When the reply comes late, it must not open the
    // contest, show a message or leave the loading sign on.
    clip("backBtn").click();
    releaseReplies();
    EXPECT_TRUE(shown("InitScreen"));
    EXPECT_FALSE(loading() || shown("MessageBox"));
}

} // namespace
} // namespace fantasy
