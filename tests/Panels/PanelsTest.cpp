/*
 * Works the account panels through the app's own menu and buttons, with a test server behind them.
 * One test places real wagers and compares the panels with the server's balances; the others
 * script replies with odd figures, long texts or failures. The fixture's app, its clock and its
 * server are shared by all the steps of a test, so wagers and jumps in time must keep their order.
 */
#include "Utils/Amounts.h"
#include "platform/TextField.h"
#include "support/app/AppDriver.h"
#include "support/server/SportsFixtures.h"

using testing::IsSupersetOf;

namespace {

class Panels : public testing::Test {
protected:
    // A new fixture is made for each test, so each starts with a new account and its opening
    // balances.
    Panels() { app.signUp(); }

    /// On the next game that will end so, just before it starts.
    void wager(server::Result result, int stake, int mode = 0)
    {
        const server::Instant now = server::toInstant(app.clock().currentTime());
        // Looking from two minutes ahead and stopping one minute short of the start keeps the jump
        // forward: a game that starts in two minutes gives a jump of one.
        const server::Pick pick = server::picksEnding(result, now + 2min).front();
        app.jump(pick.startsAt() - 1min - now);
        Form fields;
        for (const auto& [name, value] : server::straightFields(pick, stake, mode).toStdMap())
            fields.append({name, value.toString()});
        // A failed ASSERT leaves this helper but not the test that called it, which goes on to its
        // own checks.
        ASSERT_TRUE(app.ask("POST", "wager/create_straight_wager", fields)["success"].truthy());
    }

    AppDriver app;
};

TEST_F(Panels, TheirTotalsEqualTheLedgers)
{
    wager(server::Result::Won, 2'000);
    // Mode 1 draws on the tournament purse, so this loss must show in the tournament's figures and
    // stay out of the sports column.
    wager(server::Result::Lost, 100, 1);
    wager(server::Result::Lost, 300);
    app.tapProfileMenu("PendingWagersBtn");
    app.shot("pending-wagers");
    EXPECT_EQ(app.text("Row0.Type"), "Straight");
    app.tap("PendingWagersScrn.CloseBtn");

    // A day later the games are over: the pending list must be empty, and the casino loss that
    // follows falls on Thursday, not on the Wednesday of the wagers.
    app.jump(24h);
    app.ask("POST", "wager/bchange", {{"value", "-250"}, {"game", "3"}});
    // Taking off the opening 10,000 and 5,000 chips leaves what was won or lost. This net includes
    // the casino's 250, so sports alone come to net + 250.
    const double net = app.serverChips() - 10'000;
    const double tournamentNet = app.serverChips(Purse::Tournament) - 5'000;
    app.tapProfileMenu("PendingWagersBtn");
    EXPECT_FALSE(app.shown("Row0"));
    app.tap("PendingWagersScrn.CloseBtn");

    app.tapProfileMenu("DailyFiguresBtn");
    app.shot("daily-figures");
    EXPECT_EQ(app.text("TotalTotal"), formatChips(net + tournamentNet));
    EXPECT_EQ(app.text("SportsWed"), formatChips(net + 250));
    EXPECT_EQ(app.text("CasinoThu"), "-$250");
    app.tap("TotalTotal");
    app.shot("wager-details");
    EXPECT_EQ(app.text("Row0.Status"), "WIN");
    app.tap("DetailsBox.CloseBtn");
    app.tap("TotalThu");
    EXPECT_THAT(app.texts("DetailsBox.Row0"), IsSupersetOf({"Casino Game", "LOSS", "Lost:", "250"}));
    app.tap("DetailsBox.CloseBtn");
    app.tap("LastWeekButton");
    // The account did not exist last week, so the same cells must fall to zero.
    EXPECT_EQ(app.text("TotalTotal"), "$0");
    app.tap("BAFMon");
    // The request is checked rather than the panel: Monday is day 0 and last week is -1.
    EXPECT_THAT(app.peer().last("panels/history").fields,
                IsSupersetOf(Form{{"type", "betafriend"}, {"day", "0"}, {"week", "-1"}, {"ext", "1"}}));
    app.tap("DetailsBox.CloseBtn");
    app.tap("closeBtn");

    app.tapProfileMenu("AccountHistoryBtn");
    app.shot("account-history");
    // Won less lost leaves the casino loss out, which is why 250 is added back to the net.
    EXPECT_EQ(typedAmount(app.text("Row1.Won")) - typedAmount(app.text("Row0.Lost")), net + 250);
    app.tap("TournamentTabBtn");
    // The tournament's net is negative, and the column shows a loss as a positive amount.
    EXPECT_EQ(app.text("Row0.Lost"), formatChips(-tournamentNet));
    EXPECT_FALSE(app.shown("Row1"));
}

TEST_F(Panels, FiguresDropFractionsNeverWrapAndShrinkToFit)
{
    // Covers fractions, a number sent as text, text that is no number, a figure beyond 32 bits,
    // and a column that is no object and must add nothing.
    app.peer().script(
        "daily_figures",
        Script::raw(R"({"sports": {"mon": 12.9, "tue": -12.9, "wed": "x", "thu": 5e9, "fri": -987654321},
                                                       "casino": {"mon": "12.9"}, "fantasy": 3})"));
    app.tapProfileMenu("DailyFiguresBtn");
    // Fractions go before the sum: Monday is 12 + 12 = 24, where adding 12.9 twice first would
    // give 25. The grand total is 12 - 12 + 0 + 5,000,000,000 - 987,654,321 + 12.
    const std::pair<const char*, const char*> cells[] = {
        {"SportsMon", "$12"}, {"SportsTue", "-$12"},          {"SportsWed", "$0"},
        {"TotalMon", "$24"},  {"SportsFri", "-$987,654,321"}, {"TotalTotal", "$4,012,345,691"}};
    for (const auto& [cell, text] : cells) {
        EXPECT_EQ(app.text(cell), text);
        EXPECT_FALSE(app.clip(cell).text("txtText").property("truncated").toBool());
    }
    // Nine digits and a sign stay at nearly the size of the rest, in a day's cell and in a total.
    for (const char* cell : {"SportsFri", "TotalFri"})
        EXPECT_GE(app.clip(cell).text("txtText").property("size").toInt(), 17) << cell;

    app.peer().script("panels/history", Script::raw(R"({"history": [{"type": "reset"},
        {"id": 7, "type": "Teaser", "extra": "3T", "bets": 3, "risk": 1000, "to_win": 1800, "accepted": "Monday",
         "kv": [{"key": "", "value": "<img src='http://x/y'><i>Apart</i>"}]}]})"));
    app.tap("SportsTotal");
    // The "reset" record gets no row, so the teaser is Row0 and its extra value Row1.
    EXPECT_EQ(app.text("Row0.Type"), "3T Teaser (3 teams)");
    EXPECT_EQ(app.text("Row0.Risk"), "1,000/1,800 Accepted Monday");
    // The image must be gone from the server's text, while the italics stay.
    EXPECT_EQ(app.text("Row1.ValueText"), "<i>Apart</i>");
}

TEST_F(Panels, RowsGrowWithTheirDescriptionsAndAFailedLoadShowsNothing)
{
    // The script is set before the panel is opened, as opening it sends the request. Either
    // failure must bring a message and leave neither the panel nor the loading sign behind.
    for (const Script& failure : {Script::refuse(), Script::dropBefore()}) {
        app.peer().script("panels/pending", failure);
        app.tapProfileMenu("PendingWagersBtn");
        EXPECT_NE(app.dismissMessage(), "");
        EXPECT_FALSE(app.loading() || app.shown("PendingWagersScrn"));
    }

    // chopped(4) below takes off the last "<br>", which leaves three legs with two breaks. Six
    // lines or more then mean that the legs also wrap.
    const QString leg = "NCAAF: Ashmoor State Bison -13.5 at -110, first half (Mar 10 10:05 AM ET)<br>";
    const QJsonObject parlay{{"placed", "Mar 10 10:00 AM ET"},
                             {"type", "Parlay"},
                             {"risk", 1e6},
                             {"to_win", 123456789},
                             {"title", "3-team Parlay"},
                             {"description", leg.repeated(3).chopped(4)}};
    // The short row stands between two long ones to show that a row takes its height from its own
    // text and not from its neighbours.
    app.peer().script(
        "panels/pending",
        Script::reply({{"pending", QJsonArray{parlay, QJsonObject{{"description", "Short"}}, parlay}}}));
    app.tapProfileMenu("PendingWagersBtn");
    app.shot("pending-wagers-long");
    const Clip& description = app.clip("Row0.Description");
    EXPECT_GE(description.property("lineCount").toInt(), 6);
    EXPECT_LE(description.y() + description.height(), app.clip("Row1").y());
    EXPECT_LT(app.clip("Row1").height(), 70);
    EXPECT_FALSE(app.shown("Row1.Title"));
}

} // namespace
