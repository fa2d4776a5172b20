/*
 * Plays three games for many rounds and reports the 99th percentile of each one's frame times. A
 * FrameMeter records the frames while playUntil waits for a control that lets play go on.
 */
#include "bench/Bench.h"
#include "bench/FrameMeter.h"

namespace bench {

namespace {

constexpr int ROUNDS = 20;
/// Long enough to take in a count-up and the display of a win.
constexpr Millis LINGER = 2s;

const Measurement classicSlot({"classicslot.frame.p99.ms"}, []() -> std::vector<double> {
    FrameMeter meter("ClassicSlot");
    for (int round = 0; round < ROUNDS; ++round) {
        meter.tap("spinBtn");
        meter.playUntil({"autoSpinBtn"});
        if (meter.updates().back() > 0)
            meter.play(LINGER);
    }
    return {meter.p99()};
});

const Measurement fiveReel({"fivereel.frame.p99.ms"}, []() -> std::vector<double> {
    FrameMeter meter("DevezarazAzive");
    QStringList controls{"spinBtn", "hammer"};
    for (int item = 1; item <= 6; ++item)
        controls << QString("bonusItem%1").arg(item);

    // It plays on until a bonus game has been among the rounds.
    bool sawBonus = false;
    // Each tap counts as a round, those on bonus items included, and the loop goes past 20 until
    // "hammer" has been tapped.
    for (int round = 0; round < ROUNDS || !sawBonus; ++round) {
        const QString control = meter.playUntil(controls);
        if (control == "spinBtn" && !meter.text("winTf").isEmpty())
            meter.play(LINGER);
        meter.tap(control);
        meter.play(300ms);
        sawBonus = sawBonus || control == "hammer";
    }
    return {meter.p99()};
});

const Measurement videoPoker({"videopoker.frame.p99.ms"}, []() -> std::vector<double> {
    FrameMeter meter("VideoPoker");
    // A hand takes two taps, one to deal and one to draw, so 40 taps play 20 hands.
    for (int round = 0; round < 2 * ROUNDS; ++round)
        meter.tap(meter.playUntil({"dealBtn", "drawBtn"}));
    return {meter.p99()};
});

} // namespace

} // namespace bench
