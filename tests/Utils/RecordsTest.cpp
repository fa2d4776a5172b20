/*
 * Checks how amounts are written and how loosely typed replies are read. The amount tests go
 * through rounding, grouping and figures that are not finite or too large; the record test feeds
 * one reply to two readers.
 */
#include "Utils/Amounts.h"
#include "Utils/UserInfo.h"
#include "platform/Numbers.h"

TEST(Amounts, ShowTheWholePartAfterRoundingToCents)
{
    // Rounding to cents comes first and the cents are then cut off: 1.994 becomes 1.99 and shows
    // "1", but 9.999 becomes 10.00 and shows "10".
    const std::pair<double, const char*> cases[] = {
        {1234.5, "1,234"},      {1234.996, "1,235"},   {0.4, "0"},
        {-0.4, "-0"},           {-123456, "-123,456"}, {5e9, "5,000,000,000"},
        {NOT_A_NUMBER, "0.00"}, {HUGE_VAL, "0.00"},    {1.994, "1"},
        {9.999, "10"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatNumbers(value), text);
    EXPECT_EQ(typedAmount("$5,000,000,000"), 5e9);

    // Too large to count in cents, they keep their digits.
    const QString huge = "100" + QString(",000").repeated(102);
    EXPECT_EQ(formatNumbers(1e308), huge);
    EXPECT_EQ(formatNumbers(-1e308), '-' + huge);
    EXPECT_EQ(formatNumbers(-1e308, false), '-' + stripCommas(huge));
    // A double cannot hold 2^53 + 1, so the literal itself is already the even neighbour ending in
    // 992.
    EXPECT_EQ(formatNumbers(9007199254740993.0), "9,007,199,254,740,992");
    EXPECT_EQ(formatNumbers(1e23), "100,000,000,000,000,000,000,000");
}

TEST(Amounts, PlainFiguresNeverReadNaNOrInf)
{
    // The two differ where a value is not finite: an amount reads "0.00" and a number is left
    // empty.
    const std::tuple<double, const char*, const char*> cases[] = {
        {NOT_A_NUMBER, "0.00", ""}, {HUGE_VAL, "0.00", ""}, {-HUGE_VAL, "0.00", ""},
        {-1500, "-1500", "-1500"},  {12.5, "12.5", "12.5"}, {-0.0, "0", "0"}};
    for (const auto& [value, amount, number] : cases) {
        EXPECT_EQ(plainAmount(value), amount) << value;
        EXPECT_EQ(plainNumber(value), number) << value;
    }
    EXPECT_EQ(plainAmount(1e308), '1' + QString(308, '0'));
}

TEST(Records, ReadLooselyTypedReplies)
{
    const Json player = Json::parse(R"({"id":9007199254740993,"chips":"12.5","facebook":7,
        "can_sports":"0","can_casino":0,"can_horses":"","can_parlays":1,"game_limit":"500"})");
    UserInfo user;
    user.readPlayer(player);
    // The id must be read as text, since a double would turn its last digit into 2.
    EXPECT_EQ(user.id, "9007199254740993");
    EXPECT_EQ(user.chips, 12.5);
    EXPECT_TRUE(std::isnan(user.chipsTokens));
    EXPECT_TRUE(user.facebookId.isNull());

    PitbossCasinoInfo room;
    room.readRights(player);
    // The text "0" grants a right, while the number 0, the empty text and a missing field do not.
    EXPECT_TRUE(room.canPlaySports && room.canPlayParlays);
    EXPECT_FALSE(room.canPlayCasino || room.canPlayHorses || room.canPlayTeasers);
    EXPECT_EQ(room.gameLimit, 500);

    // Whole-number keys come first, by value: 2, 10, then x. Sorting as text would put "2" second,
    // and the reply's own order "x".
    EXPECT_EQ(Json::parse(R"({"10":"b","x":"c","2":"a"})").entries().at(1).first, "10");
}
