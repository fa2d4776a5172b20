/*
 * Checks the betting rules by direct calls, with no app, server or screen involved. A sample game
 * in JSON is read into a line, a straight bet is priced on that line, and the tests compare the
 * resulting amounts and texts with worked values. A test that needs a different game passes a
 * callback which edits the sample's prices before they are read, so the rest of the game stays
 * valid and a failure points at the edited field. Times are measured from one fixed fetch time, so
 * the results do not depend on the clock.
 */
#include "sports/lines/rules/Selections.h"
#include "sports/lines/rules/ZiruLineBet.h"

namespace sports {
namespace {

// The prices mix numbers and numeric strings on purpose: the reader has to accept both. The change
// runs before the prices are copied into the periods, so "G" and "1H" are altered alike.
QJsonObject sampleGame(const std::function<void(QJsonObject& prices)>& change = {})
{
    QJsonObject prices{{"homeSpread", -3.5}, {"homePrice", -110},   {"awaySpread", "3.5"},
                       {"awayPrice", -105},  {"homeMoney", -170},   {"awayMoney", 150},
                       {"drawMoney", 250},   {"totalPoints", 45.5}, {"overPrice", -110},
                       {"underPrice", "105"}};
    if (change)
        change(prices);
    // The id is 2^53 - 1, the top of the range in which a double holds every integer exactly. It
    // must come out as plain digits, without rounding or an exponent.
    return {{"id", 9007199254740991.0},
            {"sId", "1"},
            {"lId", 12},
            {"homeTeam", "Otters"},
            {"awayTeam", "Stags"},
            {"awayTeamI18N", "Hirsche"},
            {"date", "2016-09-10T20:30:00.0"},
            {"dateTime", "Sep 10"},
            {"seconds", 60},
            {"lines", QJsonObject{{"G", prices}, {"1H", prices}}}};
}

const QDateTime FETCHED = QDateTime::fromSecsSinceEpoch(1'000'000, Qt::UTC);

ZiruLine read(const QJsonObject& game = sampleGame())
{
    return ZiruLine::fromJson(game, "G", FETCHED);
}

// Works out both amounts before handing the bet back, so a test can read risk and win at once. The
// line is taken as an argument so that a test can alter a price after reading.
ZiruLineBet priced(double stake, Pick pick, const ZiruLine& line = read())
{
    ZiruLineBet bet(stake, BetKind::Straight, pick, line);
    bet.findToWin();
    bet.findRisk();
    return bet;
}

// Joins the offers in the order boughtPoints gives them, starting with the offer itself before any
// point is bought.
QString labels(Pick pick, Offer offer)
{
    QStringList texts;
    for (const Offer step : boughtPoints(pick, offer))
        texts << offerText(pick, step);
    return texts.join(", ");
}

TEST(Line, IsReadFromAGame)
{
    const ZiruLine line = read();
    EXPECT_TRUE(line.getValidity());
    EXPECT_EQ(line.eventID, "9007199254740991");
    // The translated name becomes the away label, while awayName keeps the untranslated one.
    EXPECT_EQ(line.homeLabel + line.awayLabel + line.awayName, "OttersHirscheStags");
    EXPECT_EQ(line.date + ' ' + line.time, "09/10/2016 8:30:00 PM");
    EXPECT_TRUE(line.hasActivePeriod("1H"));
    // The game starts 60 seconds after the fetch. At exactly 60 seconds it still counts as open,
    // and one millisecond later it has started.
    EXPECT_FALSE(line.hasStarted(FETCHED.addSecs(60)));
    EXPECT_TRUE(line.hasStarted(FETCHED.addMSecs(60'001)));
}

TEST(Line, NeedsEveryPriceButTheDraw)
{
    // A missing price and one that is not a number both spoil the whole line. An empty string, as
    // below, merely takes that one pick off offer, and a missing draw price does the same for the
    // draw.
    EXPECT_FALSE(read(sampleGame([](auto& prices) { prices.remove("underPrice"); })).getValidity());
    EXPECT_FALSE(read(sampleGame([](auto& prices) { prices["homeMoney"] = "even"; })).getValidity());

    const ZiruLine line = read(sampleGame([](auto& prices) {
        prices["underPrice"] = "";
        prices.remove("drawMoney");
    }));
    EXPECT_TRUE(line.getValidity());
    EXPECT_FALSE(line.isOffered(OUAway));
    EXPECT_FALSE(line.isOffered(MLDraw));

    QJsonObject undated = sampleGame();
    // A space in place of the "T" makes the date unreadable, and a line without a date is invalid.
    undated["date"] = "2016-09-10 20:30:00.0";
    EXPECT_FALSE(read(undated).getValidity());
}

TEST(Sport, IsFoundByIdAndByName)
{
    EXPECT_EQ(getSportNameFromID("10"), "Girls Soccer");
    // An unknown id comes back unchanged as the name, whereas an unknown name gives an empty id.
    EXPECT_EQ(getSportNameFromID("42"), "42");
    EXPECT_EQ(getSportNameFromID("x"), "x");
    EXPECT_EQ(getSportByName("BoysBasketball"), "3");
    EXPECT_EQ(getSportByName("curling"), "");
}

TEST(Pricing, StraightWagers)
{
    // Each row is price, stake, expected risk, expected win. At a minus price the stake is what is
    // won: 50 at -105 needs 52.5, cut to 52. At +150 the stake is the risk, so 100 wins 150. Risk
    // must stay above the win where the two would be equal: 10 at -105 expects 11, and 80 at +100
    // expects 81. The 3e9 row needs amounts wider than 32 bits.
    const std::array<double, 4> cases[]{{-110, 100, 110, 100}, {150, 100, 100, 150}, {-105, 50, 52, 50},
                                        {100, 80, 81, 80},     {-105, 10, 11, 10},   {-200, 3e9, 6e9, 3e9}};
    for (const auto [price, stake, risk, win] : cases) {
        ZiruLine line = read();
        line.homeMoney = price;
        const ZiruLineBet bet = priced(stake, MLHome, line);
        EXPECT_EQ(bet.getRisk(), qint64(risk)) << price;
        EXPECT_EQ(bet.getToWin(), qint64(win)) << price;
    }
    // The second pair of amounts belongs to the opposite side: the under at +105 risks 100 to win
    // 105.
    const ZiruLineBet over = priced(100, OUHome);
    EXPECT_EQ(over.getORisk(), 100);
    EXPECT_EQ(over.getOToWin(), 105);
}

TEST(Pricing, BoughtPoints)
{
    // Half a point costs 10 on a minus price, and a spread stops at 0. The over buys downwards and
    // the under upwards, seven steps each: 47.5 at -110 ends at 44 or 51, both at -180.
    EXPECT_EQ(labels(PSHome, {-1.5, -110}), "-1.5 -110, -1 -120, -0.5 -130, 0 -140");
    EXPECT_EQ(labels(PSAway, {0, -110}), "0 -110");
    EXPECT_TRUE(labels(PSAway, {3, 105}).startsWith("+3 +105, +3.5 +115"));
    EXPECT_TRUE(labels(OUHome, {47.5, -110}).endsWith("O 44.5 -170, O 44 -180"));
    EXPECT_TRUE(labels(OUAway, {47.5, -110}).endsWith("U 51 -180"));
}

TEST(Pricing, Tickets)
{
    // The legs' payout factors are multiplied and the stake taken off: 100 x 1.909 x 1.909 is
    // 364.46, so 264 is won. A leg priced 0 counts as factor 1, leaving 90 from the other leg
    // alone. Fractions are dropped.
    EXPECT_EQ(parlayWin(100, {-110, -110}), 264);
    EXPECT_EQ(parlayWin(50, {150, -200}), 137);
    EXPECT_EQ(parlayWin(100, {0, -110}), 90);

    const auto teaser = [](double price) {
        return TeaserType::fromJson(QJsonObject{{"teaserPoints", 6.5}, {"teaserPrice", price}});
    };
    EXPECT_EQ(teaser(-110).win(110), 99);
    EXPECT_EQ(teaser(-120).win(100), 83);
    EXPECT_EQ(teaser(160).win(33), 52);
    // The number moves in the bettor's favour by whole points, so 6.5 moves it by 6: -7 becomes
    // -1, the over 45 becomes 39 and the under 51. The teaser's price replaces the line's own.
    EXPECT_EQ(teaser(-120).tease(PSHome, {-7, -105}), (Offer{-1, -120}));
    EXPECT_EQ(teaser(-120).tease(OUHome, {45, -105}), (Offer{39, -120}));
    EXPECT_EQ(teaser(-120).tease(OUAway, {45, -105}), (Offer{51, -120}));
}

TEST(Bet, TextsAndForm)
{
    const std::tuple<Pick, QString, QString> cases[]{
        {PSHome, "Spread -3.5 -110 for Game", "Otters -3.5 -110|Stags +3.5 -105"},
        {MLAway, "Money Line +150 for Game", "Otters -170|Stags +150"},
        {MLDraw, "Money Line +250 for Game", "Otters +250|Stags +250"},
        {OUAway, "UNDER 45.5 +105 for Game", "Otters O45.5 -110|Stags U45.5 105"}};
    for (const auto& [pick, text, sides] : cases) {
        const ZiruLineBet bet = priced(100, pick);
        EXPECT_EQ(describe(bet, 1, "Game").BetText, text);
        EXPECT_EQ(bet.getSides()[0] + '|' + bet.getSides()[1], sides);
    }
    // A teaser leg shows no price, and needs no pricing before it is described.
    EXPECT_EQ(describe({0, BetKind::Teaser, PSAway, read()}, 1, "Game").BetText, "Spread +3.5 for Game");

    const ZiruLineBet draw = priced(100, MLDraw);
    EXPECT_EQ(describe(draw, 3, "Game").TeamText, "DRAW Sep 10");
    EXPECT_EQ(describe(draw, 3, "Game").RiskText, "Risking 100 to Win 250 Chips");
    // The form's money_line holds the away price even for a draw. The price of the pick itself
    // travels in draw_money.
    EXPECT_EQ(draw.form()["money_line"].toInt(), 150);
    EXPECT_EQ(draw.form()["draw_money"].toInt(), 250);
    EXPECT_FALSE(draw.form().contains("ticket_id"));
}

} // namespace
} // namespace sports
