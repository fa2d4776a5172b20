/*
 * Plays casino rounds as a freshly signed-up player and checks reply codes and the chip balance
 * left behind. The helper posts each balance change with an empty room id, so what it books shows
 * up in the purse that chips(ann) reads.
 */
#include "support/server/ServerClient.h"

namespace server {
namespace {

class Casino : public testing::Test, protected ServerClient {
protected:
    QJsonObject report(const QVariant& value, int game = 2)
    {
        return post(ann, "wager/bchange", {{"value", value}, {"game", game}, {"room_id", ""}});
    }

    Player ann = signUp();
};

TEST_F(Casino, BooksEachChangeToTheCent)
{
    EXPECT_EQ(refusalCode(post(ann, "wager/benter", {{"game", 1}, {"room_id", ""}})), 0);
    for (const double value : {-10'000.0, 0.0, 0.1, 0.2, 4.75, 5'000'000'000.0})
        EXPECT_EQ(refusalCode(report(value)), 0) << value;
    // Starting from 10'000: the loss empties the purse, the gains make 5'000'000'005.05, and this
    // takes the last five cents.
    EXPECT_EQ(report(-0.05).value("player")["chips"].toDouble(), 5'000'000'005);
    EXPECT_EQ(chips(ann), 5'000'000'005);
}

TEST_F(Casino, RefusesWhatIsNoNumberOrOverdraws)
{
    for (const char* value : {"", "NaN", "Infinity", "null", "1e400", "ten"})
        EXPECT_EQ(refusalCode(report(value)), 422) << value;
    // One cent more than the purse holds.
    EXPECT_EQ(refusalCode(report(-10'000.01)), 402);
    EXPECT_EQ(refusalCode(report(5, 0)), 422);
    EXPECT_NE(refusalCode(post(ann, "wager/bchange", {{"value", 5}, {"game", 2}, {"room_id", 999}})), 0);
    EXPECT_EQ(refusalCode(post("wager/benter", {{"game", 1}})), 400);
    EXPECT_EQ(chips(ann), 10'000);
}

} // namespace
} // namespace server
