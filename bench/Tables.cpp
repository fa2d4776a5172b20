/*
 * Plays roulette, baccarat and blackjack and reports the 99th percentile of each table's frame
 * times. Stakes are placed once; afterwards the rebet button both ends the wait for a game and
 * starts the next.
 */
#include "bench/Bench.h"
#include "bench/FrameMeter.h"

namespace bench {

namespace {

constexpr int GAMES = 6;

void stakeEverywhere(FrameMeter& table)
{
    for (const char* place : {"betPlace1", "betPlace2", "betPlace3"}) {
        table.tap(place);
        table.play(250ms);
    }
    table.tap("dealBtn");
}

const Measurement roulette({"roulette.frame.p99.ms"}, []() -> std::vector<double> {
    FrameMeter table("AmericanRoulette");
    table.tap("closeBtn");
    table.play(500ms);
    for (const char* place : {"mc0", "mc00", "mc17", "mc8", "block_red", "block_black", "cross5Placer"}) {
        table.tap(place);
        table.play(250ms);
    }
    table.tap("spinBtn");
    for (int game = 0; game < GAMES; ++game) {
        table.playUntil({"rebetAndpinBtn"});
        table.play(500ms);
        // After the last game this still starts another, but only play() records frames, so that
        // one adds nothing.
        table.tap("rebetAndpinBtn");
    }
    return {table.p99()};
});

const Measurement baccarat({"baccarat.frame.p99.ms"}, []() -> std::vector<double> {
    FrameMeter table("Baccarat");
    stakeEverywhere(table);
    for (int game = 0; game < GAMES; ++game)
        table.tap(table.playUntil({"rebetBtn"}));
    return {table.p99()};
});

const Measurement blackjack({"blackjack.frame.p99.ms"}, []() -> std::vector<double> {
    FrameMeter table("BlackJack");
    stakeEverywhere(table);
    for (int game = 0; game < GAMES;) {
        // The order sets the style of play: playUntil returns the first that can be tapped, so a
        // split goes before a double and a double before a stand.
        const QString button = table.playUntil({"splitBtn", "doubleBtn", "standBtn", "yesBtn", "rebetBtn"});
        table.tap(button);
        // Adds 1 for the rebet button and 0 for the others, whose taps belong to the game in
        // progress.
        game += button == "rebetBtn";
    }
    return {table.p99()};
});

} // namespace

} // namespace bench
