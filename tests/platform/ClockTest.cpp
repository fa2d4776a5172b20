/*
 * Checks timers, frame callbacks, tweens and sounds against a clock that the driver moves by hand.
 * advance() plays the time through step by step, while jump() stands for a sleep in which nothing
 * ran.
 */
#include "platform/Audio.h"
#include "platform/Tween.h"
#include "support/stage/StageDriver.h"

namespace {

class Time : public testing::Test {
protected:
    StageDriver user;
    QObject owner;
};

TEST_F(Time, TimersAndFramesKeepTheirPaceAndAJumpRunsThemOnce)
{
    int ticks = 0;
    int frames = 0;
    Handle timer = every(&owner, 1s, [&] { ticks += 100; });
    // Assigning the new handle cancels the first timer; if that still ran, its hundreds would show
    // up in ticks.
    timer = every(&owner, 1s, [&] { ++ticks; });
    everyFrame(
        &owner, [&] { ++frames; }, 30);

    user.advance(10s);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(frames, 300);
    user.jump(24h);
    // The day asleep counts as one tick, not 86,400.
    EXPECT_EQ(ticks, 11);
    EXPECT_EQ(currentTime(), StageDriver::startTime().addDays(1).addSecs(10));
}

TEST_F(Time, ASequenceKeepsItsOrderThroughASleep)
{
    QString steps;
    // The inner timer does not exist until the outer one fires. Firing everything overdue on
    // waking would therefore put "paid" before "dealt".
    after(&owner, 100ms, [&] { after(&owner, 100ms, [&] { steps += "dealt, "; }); });
    after(&owner, 300ms, [&] { steps += "paid"; });
    user.jump(1h);
    user.advance(200ms);
    EXPECT_EQ(steps, "dealt, paid");
}

TEST_F(Time, TweensChainWithoutDriftAndANewerOneTakesThePropertyOver)
{
    Clip& clip = user.root().addNew();
    Millis end{};
    Tween::to(clip, 205ms, {{"x", 100}}).delay(100ms).then(&owner, [&] {
        Tween::to(clip, 205ms, {{"x", 0}}).repeat(1).yoyo().then(&owner, [&] { end = uptime(); });
    });
    user.advance(1s);
    // 100 of delay, 205 for the first tween and twice 205 for the second, there and back, make
    // 715. Rounding to frames at any link would show here.
    EXPECT_DOUBLE_EQ(end.count(), 715);
    EXPECT_EQ(clip.x(), 100);

    Tween::to(clip, 1s, {{"x", 200}, {"y", 50}}).ease(QEasingCurve::Linear);
    user.advance(500ms);
    EXPECT_NEAR(clip.x(), 150, 0.01);
    // Takes over x alone; the older tween carries y on to 50.
    Tween::to(clip, 100ms, {{"x", -5}});
    user.advance(1s);
    EXPECT_EQ(clip.position(), QPointF(-5, 50));

    Tween::to(clip, 1s, {{"opacity", 0}}).repeat(Tween::FOREVER);
    user.advance(3s);
    clip.remove();
    EXPECT_EQ(user.clock().pendingCount(), 0);
}

TEST_F(Time, SoundsOverlapReportTheirPositionAndEndWithTheirOwner)
{
    Audio& audio = Platform::current().audio();
    const QString name = "platform_tests/Beep"; // 100 ms
    bool completed = false;
    const SoundChannel twice =
        audio.play(&owner, name, {.offset = 40ms, .plays = 2, .onComplete = [&] { completed = true; }});
    auto game = std::make_unique<QObject>();
    audio.play(game.get(), name, {.plays = SoundOptions::FOREVER});

    user.advance(70ms);
    // Both plays start at the offset and last 60 ms. After 70 ms the second is 10 ms old and
    // stands at 40 + 10 = 50; both are over after 120 ms.
    EXPECT_NEAR(twice.position().count(), 50, 0.1);
    EXPECT_EQ(audio.playing().size(), 2);
    user.advance(51ms);
    EXPECT_TRUE(completed);
    game.reset();
    EXPECT_TRUE(audio.playing().isEmpty());
}

} // namespace
