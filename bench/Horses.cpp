/*
 * Times adding a boxed superfecta on a race of 20 runners and showing its details. The race and
 * the stake are set up once; each of the 7 runs ticks the runners afresh and times only the last
 * taps and the drawing.
 */
#include "bench/Bench.h"
#include "tests/horses/Punter.h"

namespace bench {
namespace {

const Measurement boxedSuperfecta({"horses.box.ms"}, []() -> std::vector<double> {
    constexpr int RUNNERS = 20;
    horses::Punter user;
    user.openSection();
    user.serveRaces({horses::Punter::race(1, 3600, {"Superfecta"}, RUNNERS)});
    user.openTrack();
    user.tap("ChBox");
    user.enterAmount("Stake.BetValue", "20");

    return {medianOf(7, [&] {
        user.tap("RemoveBTN");
        // With all 20 ticked, a box covers 20 × 19 × 18 × 17 = 116,280 orders of finish.
        for (int number = 1; number <= RUNNERS; ++number)
            user.tick("Ch1", {number});
        user.advance(1s);
        user.drawFrame();
        const QPointF add = user.pointOn("AddButton");
        return millisecondsOf([&] {
            user.tapAt(add);
            user.tap("DetailsButton");
            user.drawFrame();
        });
    })};
});

} // namespace
} // namespace bench
