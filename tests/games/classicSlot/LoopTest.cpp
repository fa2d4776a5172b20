/*
 * Turns a ring of twelve numbered cells by 0 to 23 places and checks that the run 6, 7, 8 can
 * still be brought to the last three places, with no cell lost or doubled.
 */
#include "games/classicSlot/rules/Loop.h"

#include <numeric>

using namespace classicSlot;

TEST(ClassicSlotLoop, BringsARunToTheBottomHoweverFarItHasTurned)
{
    Loop<int, 12> loop;
    std::iota(loop.all().begin(), loop.all().end(), 0);
    // The three that show a result land at places 6 to 8, and the reel may turn on a little after.
    for (size_t turns = 0; turns < 2 * loop.size(); ++turns) {
        Loop<int, 12> turned = loop;
        for (size_t turn = 0; turn < turns; ++turn) {
            const int bottom = turned.bottom();
            turned.turnDown();
            ASSERT_EQ(turned.top(), bottom);
        }
        // After five turns, 6 stands at place 11, so 8 is reached through index 13, which means
        // place 1.
        const size_t onShow = turned.find([](int each) { return each == 6; });
        ASSERT_EQ(turned[onShow + 2], 8) << "a run may lie round the end of the ring";
        turned.bringToBottom(onShow, 3);

        std::vector<int> places;
        for (size_t place = 0; place < turned.size(); ++place)
            places.push_back(turned[place]);
        EXPECT_EQ(std::vector(places.end() - 3, places.end()), (std::vector{6, 7, 8})) << turns << " turns";
        // Sorting comes after the check of the run, since it destroys the order.
        std::ranges::sort(places);
        EXPECT_EQ(places, std::vector(loop.all().begin(), loop.all().end()));
    }
}
