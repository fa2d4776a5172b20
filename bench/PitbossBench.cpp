/*
 * Times how long the daily figures of 500 people take to appear once the reply is released. The
 * reply is held back while the tap and a first frame are dealt with, so that these stay out of the
 * timing. Going back afterwards readies the screen for the next of the 7 runs.
 */
#include "bench/Bench.h"
#include "platform/LocalStore.h"
#include "support/app/AppDriver.h"

namespace bench {
namespace {

QByteArray figuresReply(int players)
{
    QJsonArray people;
    for (int id = 1; id <= players; ++id) {
        QJsonObject person{{"user", QJsonObject{{"id", id}, {"name", "Player " + QString::number(id)}}}};
        int amount = id * 7919;
        // The sum keeps growing and only its remainder is used, so figures lie between -10,000 and
        // 9,999: for id 1 Monday is 11,490 - 10,000 = 1,490 and Thursday 2,203 - 10,000 = -7,797.
        for (const char* day : {"mon", "tue", "wed", "thu", "fri", "sat", "sun"})
            person[day] = (amount += 3571) % 20'000 - 10'000;
        people.append(person);
    }
    return Json(QJsonObject{{"people", people}}).stringify().toUtf8();
}

const Measurement report({"pitboss.report.ms"}, []() -> std::vector<double> {
    AppDriver owner;
    LocalStore("SettingsData").set("pitbossInfo", true);
    owner.signUp();
    owner.ask("POST", "pitboss/create", {{"name", "The Den"}});
    owner.main().loadUserDetails(true);
    owner.settle();
    owner.tap("PitbossBtn");
    owner.tap("AdminBtn");

    return {medianOf(7, [&] {
        owner.peer().script("pitboss/daily_figures", {Script::Hold, false, {figuresReply(500)}});
        owner.tap("btnDaily");
        owner.drawFrame();
        const double time = millisecondsOf([&] {
            owner.releaseReplies();
            owner.drawFrame();
        });
        owner.back();
        return time;
    })};
});

} // namespace
} // namespace bench
