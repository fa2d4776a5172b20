/*
 * Runs the classic slot machine with scripted random draws and a clock moved by hand. script()
 * queues the draws for one spin, spinToResult() plays it to the end, and onShow() reads the
 * symbols back from the positions of the cells, so outcomes are checked on screen. Events,
 * counters, line masks and sounds are then compared at chosen moments. The last test taps at
 * random and recomputes each payout from what is shown.
 */
#include "games/classicSlot/UserStats.h"
#include "games/classicSlot/rules/Outcome.h"
#include "platform/Audio.h"
#include "platform/Picture.h"
#include "support/games/GameHost.h"

using namespace classicSlot;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

// An outcome is written reel by reel, each from the top down, so the middle row here reads 8, 4,
// 6.
constexpr Outcome LOSS{{{1, 8, 2}, {3, 4, 8}, {8, 6, 5}}};
/// Line 1 pays three bets.
constexpr Outcome BARS{{{1, 5, 2}, {3, 5, 4}, {2, 5, 1}}};
/// Lines 1, 4 and 5 cross at the seven.
constexpr Outcome THREE_LINES{{{1, 6, 3}, {8, 7, 2}, {3, 6, 1}}};

class ClassicSlot : public testing::Test, public GameHost {
protected:
    ClassicSlot()
    {
        // UserStats is a single shared object, so win and sound setting are reset before each
        // table opens.
        UserStats::getInstance().win = 0;
        UserStats::getInstance().soundsOn = true;
        open("ClassicSlot");
    }

    // Queues the draws in the order in which a spin uses them, so it has to come before the spin
    // starts. First come the cells of the reel strips, filled with seven values in turn, then the
    // nine symbols of the outcome.
    void script(const Outcome& outcome)
    {
        // Holds one draw for each symbol code, looked up by the code itself. Code 0 occurs in none
        // of the outcomes; its entry just keeps the others in place.
        constexpr std::array DRAW_FOR_CODE{0.0, 0.9, 0.7, 0.55, 0.42, 0.3, 0.21, 0.15, 0.06};
        for (int cell = 0; cell < REEL_COUNT * SYMBOLS_NR_ON_REEL; ++cell)
            random().scriptUniform({cell % 7 / 7.0 + 0.01});
        for (const Column& column : outcome) {
            for (const int code : column)
                random().scriptUniform({DRAW_FOR_CODE[code]});
        }
    }

    void spinToResult(const Outcome& outcome, const QString& button = "spinBtn")
    {
        script(outcome);
        tap(button);
        advanceUntil([this] { return !busy(); });
    }

    /// The codes that stand in the window, read from where the cells are.
    Outcome onShow() const
    {
        Outcome shown{};
        for (int reel = 0; reel < REEL_COUNT; ++reel) {
            for (const Clip* cell : clip(QString("reel%1").arg(reel + 1)).clips()) {
                // The rows stand at 183, 333 and 483, so a cell at 333 is row 1. Rounding accepts
                // a cell up to half a row off, and cells above or below the window are dropped.
                const long row = std::lround((cell->toStage({}).y() - 183) / 150);
                // Frames count from 1 and codes from 0.
                if (row >= 0 && row < ROW_COUNT && cell->child("symbol").isVisible())
                    shown[reel][row] = cell->frame() - 1;
            }
        }
        return shown;
    }

    qsizetype heard(const QString& sound) const { return sounds().count("classicSlot/CS_" + sound); }
    static QStringList playing() { return Platform::current().audio().playing(); }
    double maskWidth(int line) const { return module().child(QString("line%1.linesMask").arg(line)).width(); }
};

} // namespace

TEST_F(ClassicSlot, ALosingSpinStopsItsReelsInTurn)
{
    shot("classic-idle");
    const Outcome before = onShow();
    script(LOSS);
    tap("spinBtn");
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE -1", "STATE 1"));
    // The tap takes the bet at once but must not yet change the symbols in view.
    EXPECT_EQ(onShow(), before);
    EXPECT_EQ(text("balanceTf"), "999");
    EXPECT_FALSE(tappable("betIncrBtn") || tappable("helpBtn") || tappable("autoSpinBtn"));

    advance(1200ms);
    shot("classic-spinning");
    EXPECT_EQ(heard("SpinStop"), 1);
    EXPECT_EQ(onShow()[0], LOSS[0]);
    // The second reel has landed by 1790 ms and spinBtn can still force a stop; by 1810 ms it is
    // too late for that.
    advance(590ms);
    EXPECT_EQ(heard("SpinStop"), 2);
    EXPECT_TRUE(tappable("spinBtn"));
    advance(20ms);
    EXPECT_FALSE(tappable("spinBtn"));

    advance(1s);
    // A losing spin ends with the state change alone; no update of 0 is sent.
    EXPECT_THAT(takeEvents(), ElementsAre("STATE 0"));
    EXPECT_EQ(onShow(), LOSS);
    EXPECT_TRUE(tappable("spinBtn") && tappable("betIncrBtn"));
    EXPECT_THAT(playing(), ElementsAre("classicSlot/CS_BgMusic"));
    EXPECT_EQ(clock().pendingCount(), 1) << "only the music's end is awaited";
}

TEST_F(ClassicSlot, TheLeverSwingsDownWithEachSpinAndIsNoControl)
{
    const auto knobY = [this] { return clip("lever.knob").toStage({}).y(); };
    const qreal upright = knobY();
    EXPECT_FALSE(tappable("lever.knob"));
    // Taps inside the knob itself, where no event may follow; only spinBtn starts a spin.
    tapAt(clip("lever.knob").toStage({32, 32}));
    EXPECT_THAT(takeEvents(), IsEmpty());
    for (const Outcome& outcome : {LOSS, BARS}) {
        script(outcome);
        tap("spinBtn");
        advance(200ms);
        EXPECT_GT(knobY(), upright + 300);
        shot("classic-lever-pulled");
        advance(1s);
        EXPECT_EQ(knobY(), upright);
        advanceUntil([this] { return !busy(); });
    }
}

TEST_F(ClassicSlot, AWinDrawsItsLinesInTurnUntilTheNextSpin)
{
    tap("betIncrBtn");
    tap("betIncrBtn");
    spinToResult(THREE_LINES);
    // Two steps raise the bet from 1 to 10. The round is closed for the host before the lines are
    // drawn.
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE -10", "STATE 1", "UPDATE 80", "STATE 0"));
    EXPECT_THAT(sounds().filter(QRegularExpression("LineWin[6-9]")), testing::SizeIs(1));

    advance(250ms);
    EXPECT_GT(maskWidth(1), maskWidth(4));
    EXPECT_GT(maskWidth(4), 2);
    EXPECT_EQ(maskWidth(5), 2);
    EXPECT_FALSE(tappable("spinBtn"));
    advance(950ms);
    shot("classic-win");
    EXPECT_EQ(maskWidth(5), 820);
    EXPECT_EQ(maskWidth(2), 2);

    // The next spin has to take back the lines, the win and the enlarged cells of the last one.
    spinToResult(LOSS);
    EXPECT_EQ(maskWidth(1), 2);
    EXPECT_EQ(text("winTf"), "0");
    for (const Clip* cell : clip("reel2").clips())
        EXPECT_EQ(cell->scale(), 1);
}

TEST_F(ClassicSlot, CountsAWinUpAndFollowsTheHostMeanwhile)
{
    tap("betIncrBtn");
    spinToResult(BARS);
    const auto counters = [this] { return text("winTf") + ' ' + text("balanceTf"); };
    // The bet is 5 and the win 15. The balance lags behind the purse by the part not yet counted:
    // at 3 of 15 it shows 995 + 3 = 998.
    EXPECT_EQ(counters(), "15 995");
    advance(300ms);
    EXPECT_EQ(counters(), "3 998");
    // A new purse moves the balance without disturbing the count: 2010.75 less the 12 still to
    // come is 1998.75, shown without its fraction.
    setPurse(2010.75);
    EXPECT_EQ(counters(), "3 1998");
    advance(800ms);
    EXPECT_EQ(counters(), "11 2006");
    EXPECT_THAT(playing(), Contains("classicSlot/CS_ScrollUpWin"));
    advance(100ms);
    EXPECT_EQ(counters(), "15 2010");
    EXPECT_THAT(playing(), Not(Contains("classicSlot/CS_ScrollUpWin")));

    spinToResult(BARS);
    advance(600ms);
    tap("spinBtn");
    advance(200ms);
    // The second win brings the purse to 2020.75 and the new bet takes 5, so the balance jumps to
    // 2015 with nothing left to count.
    EXPECT_EQ(counters(), "0 2015") << "a spin ends the count-up";
}

TEST_F(ClassicSlot, AForcedStopLandsOnTheSameOutcomeAtAnyMoment)
{
    // Reels that have landed by themselves had a stop sound each, and the rest come down together
    // with one more. At 0 ms that makes one sound, at 1000 ms two and at 1500 ms three.
    for (const auto& [delay, landings] :
         {std::pair{0ms, 1}, {100ms, 1}, {500ms, 1}, {1000ms, 2}, {1500ms, 3}}) {
        const qsizetype before = heard("SpinStop");
        script(LOSS);
        tap("spinBtn");
        advance(delay);
        tap("spinBtn");
        EXPECT_FALSE(tappable("spinBtn"));
        advance(700ms);

        EXPECT_FALSE(busy());
        EXPECT_EQ(onShow(), LOSS);
        EXPECT_EQ(heard("SpinStop") - before, landings);
        EXPECT_THAT(playing(), Not(Contains("classicSlot/CS_Spin")));
    }
}

TEST_F(ClassicSlot, AutoSpinRunsUntilAWinAndSpinResumesIt)
{
    spinToResult(LOSS, "autoSpinBtn");
    EXPECT_FALSE(tappable("helpBtn"));
    // The next outcome has to be queued in the pause before the machine spins again by itself.
    script(BARS);
    advance(720ms);
    EXPECT_TRUE(busy());
    advance(10s);
    // After the win of 3 no further spin follows in ten seconds. Auto spin is only paused, as
    // autoSpinStopBtn is still shown, and spinBtn sets it going again.
    EXPECT_THAT(updates(), ElementsAre(-1, -1, 3));
    EXPECT_TRUE(tappable("helpBtn") && shown("autoSpinStopBtn"));

    spinToResult(LOSS);
    script(LOSS);
    tap("autoSpinStopBtn");
    EXPECT_FALSE(tappable("autoSpinBtn"));
    advance(10s);
    EXPECT_THAT(updates(), ElementsAre(-1, -1, 3, -1, -1)) << "the scheduled spin still runs";
    EXPECT_TRUE(tappable("autoSpinBtn"));
}

TEST_F(ClassicSlot, ARefusedSpinLeavesTheControlsLive)
{
    for (const bool stopInTheGap : {false, true}) {
        // The purse covers one bet of 1, so the spin that auto spin starts next is refused. Both
        // rounds must end with live controls, whether or not auto spin was stopped during the
        // pause.
        setPurse(1);
        spinToResult(LOSS, "autoSpinBtn");
        if (stopInTheGap)
            tap("autoSpinStopBtn");
        takeEvents();
        advance(1s);
        EXPECT_TRUE(tappable("autoSpinBtn") && tappable("betIncrBtn") && tappable("helpBtn"));
        tap("spinBtn");
        EXPECT_THAT(takeEvents(), IsEmpty());
    }
}

TEST_F(ClassicSlot, CountersShowEveryDigitAndTheBetStopsAtItsEnds)
{
    for (int press = 0; press < 7; ++press)
        tap("betIncrBtn");
    EXPECT_EQ(text("totalBetTf"), "1000");
    tap("betDecrBtn");
    // d3 is the thousands digit; it has to go back to place1 once the bet falls below 1000.
    EXPECT_EQ(module().child<Picture>("totalBetTf.d3").source(), "classicSlot/digits/place1");

    setPurse(91234567890.5);
    settle();
    shot("classic-rich");
    // d10 is the eleventh digit from the right, here the leading 9 of 91234567890. It has to lie
    // inside the counter, not past its left edge.
    const auto& highest = module().child<Picture>("balanceTf.d10");
    EXPECT_EQ(highest.source(), "classicSlot/digits/place11");
    EXPECT_GT(highest.toStage({}).x(), clip("balanceTf").toStage({}).x());

    reopen();
    tap("betDecrBtn");
    EXPECT_EQ(text("totalBetTf"), "1");
}

TEST_F(ClassicSlot, TheHelpPagesGoRoundAndOpenAtTheFirst)
{
    tap("helpBtn");
    EXPECT_FALSE(tappable("spinBtn") || tappable("soundsBtn"));
    advance(400ms);
    for (int page = 1; page <= 3; ++page) {
        shot(QString("classic-help%1").arg(page));
        tap("nextBtn");
    }
    // Three steps forward have led back to page 1, so one step back lands on page 3. Closing the
    // help there shows that it opens at page 1 again.
    tap("prevBtn");
    EXPECT_EQ(clip("cnt").frame(), 3);
    tap("backToGameBtn");
    advance(200ms);
    tap("helpBtn");
    advance(400ms);
    EXPECT_EQ(clip("cnt").frame(), 1);
}

TEST_F(ClassicSlot, SoundStaysOffAcrossShowingsAndTheMusicResumes)
{
    tap("soundsBtn");
    reopen();
    spinToResult(BARS);
    EXPECT_THAT(playing(), IsEmpty());
    EXPECT_EQ(heard("SpinStart"), 0);

    tap("soundsOffBtn");
    // The music must still be playing after a minute, and not just have been started once.
    advance(60s);
    EXPECT_THAT(playing(), ElementsAre("classicSlot/CS_BgMusic"));
}

TEST_F(ClassicSlot, PaysWhatItShowsUnderRandomTaps)
{
    int spins = 0;
    // Acts on the end of each round only. It works out the win from the symbols on show and the
    // bet, and compares it with the last update.
    const auto audit = [&](const ObjectEvent& event) {
        if (event.type != ObjectEvent::GAMEPLAY_STATE_CHANGE || event.number("value") != 0)
            return;
        int due = 0;
        for (const LineWin& win : winningLines(onShow(), text("totalBetTf").toInt()))
            due += win.value;
        // After a lost spin the last update is the stake, a negative number, which counts as a win
        // of 0.
        EXPECT_EQ(due, std::max(updates().back(), 0.0));
        ++spins;
    };
    QObject::connect(&module(), &GameModuleRoot::dispatched, audit);
    setPurse(20000);

    runMonkey({.controls = {"spinBtn", "backToGameBtn"}, .taps = 800, .check = [this] {
                   EXPECT_EQ(UserStats::getInstance().balance, purse());
               }});
    // Without enough finished spins the audit would have checked next to nothing.
    EXPECT_GT(spins, 30);
}
