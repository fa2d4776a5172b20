/*
 * Checks the rules behind the room's screens without an app or a server: limits and packages,
 * typed line overrides, and the sums and groups of the reports. Small JSON texts stand in for
 * server replies and deliberately mix numbers with texts, since the rules have to read both. The
 * two packages below serve the limit and inventory tests, which depend on their order as well as
 * on their ids.
 */
#include "pitboss/rules/Balances.h"
#include "pitboss/rules/EntryLine.h"
#include "pitboss/rules/MemberForm.h"
#include "pitboss/rules/Positions.h"
#include "pitboss/rules/Reports.h"

using testing::ElementsAre;

namespace pitboss {
namespace {

Json json(const char* text)
{
    return Json::parse(text);
}

// Not in the order of their ids.
const Packages PACKAGES{{"7", 10, "Small", "", 500, 2500}, {"3", 100, "Free", "", 0, 0}};

// Builds the form as a server's entry would; fields left out of the text take the player's
// defaults.
MemberForm member(const char* entry)
{
    return MemberForm(Player::fromJson(json(entry)));
}

// The package in force governs while the player is active, otherwise the next one. So 501 fails
// for the inactive player whose next package is 7, with its limit of 500, though his token is 3. A
// package limit of 0, or an unknown package such as 99, sets no upper bound. Validity is judged on
// the number as typed: 500.5 is shown as 500 but still refused.
TEST(Limits, AreCheckedAgainstThePackageThatGoverns)
{
    constexpr auto small = R"({"active": 1, "token": 7, "next": 3})";
    const struct {
        const char* player;
        QString typed;
        QString shown;
        bool valid;
    } cases[] = {
        {small, "500", "500", true},
        {small, "500.5", "500", false},
        {small, "-5", "-5", false},
        {small, "", "0", true},
        {small, "$100", "$100", false},
        {R"({"active": 0, "token": 7, "next": 3})", "5 000,000'000", "5,000,000,000", true},
        {R"({"active": "0", "token": 3, "next": "7"})", "501", "501", false},
        {R"({"active": 1, "token": 99})", "1500.5", "1,500", true},
    };
    for (const auto& [player, typed, shown, valid] : cases) {
        MemberForm form = member(player);
        form.game.text = typed;
        form.checkLimits(PACKAGES);
        EXPECT_EQ(form.game.text, shown);
        EXPECT_EQ(form.valid(), valid) << typed.toStdString();
    }
}

// For an idle player the limits take over those of the chosen package, unless that has none:
// "Free" leaves the 90, "Small" makes it 2,500. For an active player the choice concerns the next
// package, so the limit returns to his stored 40 and the typed 77 is dropped.
TEST(Limits, FollowANewPackageOnlyWhileNoneIsInForce)
{
    MemberForm idle = member(R"({"id": 1, "game_limit": 40, "week_limit": 90, "can_hs": 1})");
    idle.choosePackage(PACKAGES[1]);
    EXPECT_EQ(idle.week.text, "90");
    idle.choosePackage(PACKAGES[0]);
    EXPECT_EQ(idle.week.text, "2,500");

    MemberForm playing = member(R"({"id": 2, "active": 1, "token": 3, "game_limit": 40})");
    EXPECT_EQ(playing.player.packageName(PACKAGES), "Free");
    playing.game.text = "77";
    playing.choosePackage(PACKAGES[0]);
    EXPECT_EQ(playing.game.text, "40");

    // Large limits must be written out in digits, not with an exponent, and a player without a
    // next package is sent as null.
    const QString payload = maintenancePayload({idle, member(R"({"id": 3, "week_limit": 5e12})")});
    EXPECT_TRUE(payload.contains(R"("can_hs":true)") && payload.contains(R"("next":"7","week_limit":2500})"));
    EXPECT_TRUE(payload.contains(R"("next":null,"week_limit":5000000000000})")) << payload.toStdString();
}

// The 9 typed first shows that the mirror overwrites what the other side held. Numbers change
// their sign and keep their letter, "*" and "r" are copied as they are, and a zero spread clears
// the other side.
TEST(Overrides, ASpreadIsMirroredWhenItsFieldIsLeft)
{
    const std::pair<QString, QString> cases[] = {{"-3.5 s", "+3.5 s"}, {"+7", "-7"}, {"2.5 h", "-2.5 h"},
                                                 {"*", "*"},           {"r", "r"},   {"0.00", ""}};
    for (const auto& [typed, mirror] : cases) {
        EntryForm form("1", 0, "G", {});
        form.type(EntryForm::HomeSpread, "9");
        form.type(EntryForm::AwaySpread, typed);
        form.leave(EntryForm::AwaySpread);
        EXPECT_EQ(form.text(EntryForm::HomeSpread), mirror);
    }
}

TEST(Overrides, ThoseInForceAreMarkedAndOnlyTypedOnesAreSent)
{
    // Three traps for finding the entry: the id comes as text and as number, the third entry
    // belongs to another period, and the first is replaced by the second, so its home_price leaves
    // no trace in the payload.
    const auto entries = json(R"([
        {"event_id": "5", "period": "G", "home_price": "*"},
        {"event_id": 5, "period": "G", "home_money": "*", "over_price": "-120,s", "under_price": ",s", "total": "40"},
        {"event_id": "5", "period": "1H", "away_money": "*"}])")
                             .list();
    EntryForm form("5", 1804690800, "G", entries);
    EXPECT_EQ(form.shade(EntryForm::OUOver), Shade::Soft);
    // The under price has a letter but no number before the comma, and it is marked hard, not
    // soft.
    EXPECT_EQ(form.shade(EntryForm::OUUnder), Shade::Hard);
    EXPECT_EQ(form.shade(EntryForm::OUTotalCopy), Shade::Hard);

    form.type(EntryForm::OUTotal, "41");
    form.type(EntryForm::OUTotalCopy, "42 s");
    form.type(EntryForm::AwayPrice, "0");
    // The untouched form for event 6 is left out. A "*" in force goes along untyped, while the
    // over price of -120 is not repeated. Of the two fields for the total the one typed last
    // counts, and a typed 0 is sent as empty.
    EXPECT_EQ(entriesPayload({EntryForm("6", 0, "G", entries), form}),
              R"([{"awayMoney":"","awayPrice":"","awaySpread":"","eventId":"5","eventTime":1804690800,)"
              R"("homeMoney":"*","homePrice":"","homeSpread":"","overPrice":"","period":"G",)"
              R"("totalPoints":"42 s","underPrice":""}])");
}

TEST(Reports, TotalsKeepFractionsAndReadTexts)
{
    const auto lines =
        dailyFigures(json(R"([{"mon": "10", "tue": 0.6, "sun": "x"}, {"mon": 5e9, "tue": 0.6}])"));
    // Monday comes first: 10 and 5e9 make 5,000,000,010, and 0.6 twice makes 1.2. The unreadable
    // "x" counts as 0.
    EXPECT_THAT(columnTotals(lines).amounts, ElementsAre(5'000'000'010, 1.2, 0, 0, 0, 0, 0));
    EXPECT_EQ(lines[0].total(), 10.6);

    const Json weeks = json(R"({"this": {"2": 3, "3": 1, "9": 5}, "-1": {"1": "2"}})");
    // The keys are places in the list of packages, counted from 1, not package ids. Key 2 puts 3
    // players in the second slot, and key 9 is dropped. Both "0" and an empty week mean the
    // current one.
    EXPECT_THAT(Inventory::of(weeks, "0", PACKAGES).players, ElementsAre(0, 3, 1, 0));
    // Three players of the second package at 100 each; the one under key 3 has no package in the
    // list and costs nothing.
    EXPECT_EQ(Inventory::of(weeks, "", PACKAGES).cost, 300);
    EXPECT_EQ(Inventory::of(weeks, "-1", PACKAGES).cost, 20);
    EXPECT_EQ(Inventory::of(weeks, "-2", PACKAGES).cost, 0);
}

// 50 less 20 leaves 30, and an empty entry changes nothing. The reset sets the balance to 0
// whatever its own amount, so the last loss gives -10.
TEST(Reports, TheRunningBalanceStartsAgainAtAReset)
{
    std::vector<double> balances;
    for (const BalanceLine& line : withRunningBalance(panels::HistoryEntry::listFrom(
             json(R"([{"won": 50}, {"lost": "20"}, {}, {"type": "reset", "lost": 30}, {"lost": 10}])"))))
        balances.push_back(line.balance);
    EXPECT_THAT(balances, ElementsAre(50, 30, 30, 0, -10));
}

// Case does not matter. "ps" is compared with the line, so the same letters within a wager's type
// do not count.
TEST(Reports, WagersAreFilteredByLineOrByType)
{
    EXPECT_TRUE(filterAdmits("ps", "Straight", "PS") && filterAdmits("teaser", "TEASER 6 Points", ""));
    EXPECT_FALSE(filterAdmits("ps", "Parlay ps", "") || filterAdmits("parlay", "Straight", "ML"));
}

// A league gets a new heading whenever the run is broken, even if it appeared before. With the
// filter on Soccer the hockey game no longer separates the others, and three games share one
// group.
TEST(Reports, EachRunOfOneLeagueIsAGroupOfPositions)
{
    const Json games = json(R"([
        {"sport": "Soccer", "league": "A", "bets": {"AWAY": {"OU": -12}, "HOME": {"PS": 0}}},
        {"sport": "Soccer", "league": "A"}, {"sport": "Hockey", "league": "B"}, {"sport": "Soccer", "league": "A"}])");
    const auto picture = [&](const QString& sport) {
        QString text;
        // A striped row is drawn as S whatever its kind, so a group of three games reads G, S, G.
        for (const PositionRow& row : groupPositions(games, sport))
            text += row.striped ? 'S' : "CHG"[row.kind];
        return text;
    };
    EXPECT_EQ(picture(""), "CHGSCHGCHG");
    EXPECT_EQ(picture("Soccer"), "CHGSG");
    const auto amounts = Position::fromJson(games.list()[0]).amounts;
    // Place 5 holds the away side's OU amount, and negative amounts are kept.
    EXPECT_TRUE(!amounts[0] && amounts[5] == -12);
}

} // namespace
} // namespace pitboss
