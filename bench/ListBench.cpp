/*
 * Measures a RowList in two ways: the time to fill it with 1000 rows and draw it, and the cost of
 * a scrolled frame with 1000 rows relative to 20. A ratio near 1 means that the length of the list
 * hardly matters to scrolling.
 */
#include "Utils/RowList.h"
#include "Utils/SimpleSlider.h"
#include "bench/Bench.h"
#include "platform/TextField.h"
#include "support/stage/StageDriver.h"

namespace bench {
namespace {

void fill(RowList& list, int count)
{
    list.setRows(&list, count, "kavomark-bench/BenchRow", [](Clip& row, int index) {
        row.text("Name").setText("Entry number " + QString::number(index));
        row.text("Amount").setText(QString::number(index * 37));
    });
}

const Measurement rowList({"list.scroll.ratio", "list.fill.ms"}, []() -> std::vector<double> {
    StageDriver user;
    auto& list = user.root().add("kavomark-bench/BenchList").child<RowList>("List");
    user.drawFrame();

    const double fillTime = medianOf(9, [&] {
        return millisecondsOf([&] {
            fill(list, 1000);
            user.drawFrame();
        });
    });
    // Has to come before the refill with 20 rows, since both calls scroll the same list.
    const double manyRows = scrollFrameTime(user, list);
    fill(list, 20);
    return {manyRows / scrollFrameTime(user, list), fillTime};
});

} // namespace

double scrollFrameTime(StageDriver& user, RowList& list)
{
    // Up and down the same stretch, which a short list has too.
    constexpr int frames = 40;
    constexpr int stride = 12;
    return medianOf(7, [&] {
        return millisecondsOf([&] {
                   for (int frame = 0; frame < 2 * frames; ++frame) {
                       // Rises from 0 to 480 at frame 40 and falls back to 12 at frame 79, so the
                       // next run starts from the top again.
                       list.slider().goTop(stride * (frames - std::abs(frame - frames)));
                       user.drawFrame();
                   }
               }) /
               (2 * frames);
    });
}

} // namespace bench
