/*
 * Plays the five-reel game through its buttons on a clock that the test moves, and checks reels,
 * lines, money, sounds and events. Since a draw depends on the millisecond of the tap, spin()
 * looks for a moment with the wanted luck, moves the clock there, keeps the draw in m_draw and
 * taps. The tests then advance the clock through the phases of a spin and compare the window with
 * m_draw. The last test taps at random and checks the pay of each finished spin against the
 * symbols shown.
 */
#include "games/devezarazAzive/SpinCycle.h"
#include "platform/Audio.h"
#include "support/games/GameHost.h"

using namespace devezarazAzive;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// How many lines a spin pays, and how many bonus symbols it shows if they are enough.
struct Luck {
    std::size_t lines = 0;
    // Zero accepts any draw without a bonus round, even one that shows a bonus symbol or two, so a
    // default Luck is a plain losing spin.
    std::size_t bonusSymbols = 0;
};

int total(const std::vector<LineWin>& wins)
{
    return std::accumulate(wins.begin(), wins.end(), 0,
                           [](int sum, const LineWin& win) { return sum + win.value; });
}

QString update(int value)
{
    return QString("UPDATE %1").arg(value);
}

class DevezarazAzive : public testing::Test, public GameHost {
protected:
    DevezarazAzive()
    {
        // The statistics are one shared object that outlives a test, so the sound is switched on
        // before the game opens.
        UserStats::getInstance().soundsOn = true;
        open("DevezarazAzive", 10000);
    }

    static bool comes(Luck luck, qint64 moment)
    {
        Generator generator(moment);
        const Draw draw = generateSymbols([&] { return generator.getNext(); });
        return winningLines(draw, LINE_COUNT, 10).size() == luck.lines &&
               (draw.ladder() ? draw.bonusSymbols.size() : 0) == luck.bonusSymbols;
    }

    /// The reels are seeded from the clock, so luck is a matter of waiting for the right millisecond.
    /// `next` is for the spin that starts `gap` milliseconds later.
    std::vector<LineWin> spin(Luck luck, const QString& button = "spinBtn", Luck next = {}, int gap = 0)
    {
        const qint64 now = currentTime().toMSecsSinceEpoch();
        qint64 wait = 0;
        // Tries one millisecond after another with no upper limit, so ask only for luck that can
        // occur. One or two bonus symbols never match, because comes() counts them as zero.
        while (!comes(luck, now + wait) || (gap > 0 && !comes(next, now + wait + gap)))
            ++wait;
        jump(Millis(wait));
        // Must come after the jump and before the tap, with no time passing between, so that the
        // game draws from the same millisecond. The returned wins hold for the opening stake of 20
        // lines at $10.
        m_draw = drawNow(ROW_COUNT);
        tap(button);
        return winningLines(m_draw, LINE_COUNT, 10);
    }

    /// The codes that stand in the window, read from where the cells are.
    Draw onShow() const
    {
        Draw shown;
        for (int reel = 0; reel < REEL_COUNT; ++reel) {
            shown.reels[reel].resize(ROW_COUNT);
            for (const Clip* cell : clip(QString("reel%1").arg(reel + 1)).clips()) {
                // The rows stand 160 apart from 170 down, so a cell at 330 is in row 1. A cell
                // between rows or outside the window gives another value and is skipped.
                const double row = (cell->toStage({}).y() - 170) / 160;
                // Frames count from 1 and frame 1 is no code, so code 1 is on frame 2.
                if (row == 0 || row == 1 || row == 2)
                    shown.reels[reel][int(row)] = cell->frame() - 1;
            }
        }
        return shown;
    }

    std::vector<int> linesShown() const
    {
        std::vector<int> numbers;
        for (int number = 1; number <= LINE_COUNT; ++number) {
            if (shown(QString("payline%1").arg(number)))
                numbers.push_back(number);
        }
        return numbers;
    }

    qsizetype heard(const QString& sound) const { return sounds().count("devezarazAzive/" + sound); }
    static QStringList playing() { return Platform::current().audio().playing(); }

    Draw m_draw;
};

} // namespace

TEST_F(DevezarazAzive, ALosingSpinRollsTheDrawIntoTheWindow)
{
    shot("fivereel-idle");
    const Draw before = onShow();
    spin({});
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE -200", "STATE 1"));
    // The tap takes the stake at once, but the reels move only when time passes.
    EXPECT_EQ(onShow().reels, before.reels);
    EXPECT_FALSE(tappable("spinBtn") || tappable("helpBtn") || tappable("linesDecrBtn"));

    advance(1950ms);
    shot("fivereel-spinning");
    EXPECT_EQ(heard("SpinStop"), 2);
    // This makes 2499 ms: the reels already show the draw, yet the spin ends only at 2500 ms.
    advance(549ms);
    EXPECT_EQ(onShow().reels, m_draw.reels);
    EXPECT_TRUE(busy());
    advance(1ms);
    EXPECT_THAT(takeEvents(), ElementsAre("STATE 0"));
    EXPECT_EQ(text("rightTraceTf"), "PLAY AGAIN");
    EXPECT_EQ(text("balanceTf"), "$9800");
    EXPECT_TRUE(tappable("spinBtn"));
    advance(1s);
    EXPECT_EQ(clock().pendingCount(), 1) << "only the music's end is awaited";
}

TEST_F(DevezarazAzive, ASpinThatTheDeviceSleptThroughEndsOnItsResult)
{
    spin({.lines = 1});
    advance(100ms);
    // The clock leaps a minute while the reels are turning, far beyond the planned end of the
    // spin.
    jump(1min);

    advanceUntil([this] { return !busy(); });
    EXPECT_EQ(onShow().reels, m_draw.reels);
}

TEST_F(DevezarazAzive, WinningLinesBlinkAndParadeUntilTheNextSpin)
{
    const auto wins = spin({.lines = 2});
    // Payline indices start at 0, the names of the clips at 1.
    const int first = wins[0].paylineIndex + 1;
    const int second = wins[1].paylineIndex + 1;
    // The reels stop at 2500 ms, so the win has been counting up for 300 ms. The host has been
    // told the full sum, but the label shows only three tenths of it: a win of 100 reads $9830.
    advance(2800ms);
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE -200", "STATE 1", update(total(wins)), "STATE 0"));
    EXPECT_EQ(text("rightTraceTf"), QString("GAME PAYS: $%1").arg(total(wins)));
    EXPECT_THAT(linesShown(), ElementsAre(first, second));
    EXPECT_FALSE(tappable("spinBtn"));

    EXPECT_EQ(text("balanceTf"), QString("$%1").arg(9800 + total(wins) * 3 / 10));
    // Money that comes from outside during the count shows at once and does not disturb it.
    setPurse(purse() + 100);
    EXPECT_EQ(text("balanceTf"), QString("$%1").arg(9900 + total(wins) * 3 / 10));

    // After the reels, the lines show together for 1400 ms, then each alone for 1600 ms. So at
    // 4300 ms the first is alone, at 5900 ms the second, and at 7200 ms both are back.
    advance(1500ms);
    shot("fivereel-win");
    EXPECT_EQ(text("balanceTf"), QString("$%1").arg(purse()));
    EXPECT_EQ(text("leftTraceTf"), QString("LINE WIN PAYS: $%1").arg(wins[0].value));
    EXPECT_THAT(linesShown(), ElementsAre(first));
    EXPECT_EQ(clip("liftedSymbols").clips().size(), wins[0].nrSymbols);
    advance(1600ms);
    EXPECT_THAT(linesShown(), ElementsAre(second));
    advance(1300ms);
    EXPECT_THAT(linesShown(), ElementsAre(first, second));
    EXPECT_EQ(onShow().reels, m_draw.reels);

    tap("spinBtn");
    EXPECT_THAT(linesShown(), IsEmpty());
    hover(QString("paylineNr%1").arg(first));
    EXPECT_EQ(clip(QString("payline%1").arg(first)).opacity(), 1)
        << "a spin in mid-blink restores the opacity";
}

TEST_F(DevezarazAzive, TheBonusFollowsTheLinesAndPaysWhenTheHammerFalls)
{
    const auto wins = spin({.lines = 1, .bonusSymbols = 3});
    // Scripted before the round begins, as the hiding place is drawn then: 0.9 of six items is
    // 5.4, index 5, so the prize is under bonusItem6.
    random().scriptUniform({0.9});
    advance(4300ms);
    shot("fivereel-bonus-start");
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE -200", "STATE 1", update(total(wins))));
    advance(1600ms);
    EXPECT_EQ(text("bonusValueTf"), "$10000");
    EXPECT_FALSE(tappable("muteBtn") || tappable("hammer"));

    hover("bonusItem3");
    EXPECT_EQ(clip("bonusItem3").frame(), 1);
    tap("bonusItem1");
    tap("bonusItem5");
    EXPECT_EQ(clip("bonusItem3").frame(), 2);
    // Two misses have brought the prize down from $10000 to $6000.
    EXPECT_EQ(text("bonusValueTf"), "$6000");
    shot("fivereel-bonus");

    tap("bonusItem6");
    EXPECT_EQ(heard("BonusWin1"), 1);
    EXPECT_FALSE(tappable("hammer") || tappable("bonusItem2"));
    advance(500ms);
    shot("fivereel-bonus-found");
    // The second tap comes while the hammer is already falling and must not pay again: only one
    // UPDATE 6000 follows.
    tap("hammer");
    advance(200ms);
    tap("hammer");
    advance(2s);
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE 6000", "STATE 0"));
    EXPECT_EQ(text("rightTraceTf"), "BONUS GAME PAYS: $6000");

    spin({.bonusSymbols = 4});
    advance(4500ms);
    EXPECT_EQ(text("bonusValueTf"), "$50000");
    EXPECT_TRUE(tappable("bonusItem1") && !shown("hammer"));
}

TEST_F(DevezarazAzive, TheCoverStaysWhileTheHelpOrTheBonusIsOpen)
{
    // The gap adds up the first auto-spin: 2500 ms of reels, 1400 of all lines, 1600 of the single
    // line and 700 of pause. The second spin, the one with the bonus, starts 6200 ms after the
    // first, while the help is open.
    spin({.lines = 1}, "autoSpinBtn", {.bonusSymbols = 3}, 2500 + 1400 + 1600 + 700);
    advance(4s);
    tap("helpBtn");
    advance(1s);
    shot("fivereel-help");
    // Puts the prize under the first item, so the first tap finds it, which has a sound of its
    // own.
    random().scriptUniform({0.0});
    advance(6s);
    tap("bonusItem1");
    EXPECT_EQ(heard("BonusWin2"), 1);
    advance(500ms);
    tap("hammer");
    advance(800ms);
    // The bonus is over, but the help still needs the cover; only closing the help removes it.
    EXPECT_EQ(clip("disabler").opacity(), 1);

    tap("backToGameBtn");
    advance(800ms);
    EXPECT_FALSE(shown("disabler"));
    EXPECT_TRUE(busy()) << "auto-spin goes on";
}

TEST_F(DevezarazAzive, AutoSpinEndsWithTheChipsOrOneSpinAfterStop)
{
    for (const bool stopInTheGap : {false, true}) {
        // Enough for exactly one spin, so auto-spin ends in the pause after it, whether or not
        // stop is tapped.
        setPurse(200);
        spin({}, "autoSpinBtn");
        advance(2600ms);
        if (stopInTheGap)
            tap("stopBtn");
        EXPECT_FALSE(tappable("spinBtn"));
        advance(700ms);
        EXPECT_TRUE(tappable("spinBtn") && tappable("autoSpinBtn"));
    }

    setPurse(1000);
    // A losing spin takes 2500 ms and the pause 700, so the next starts after 3200 ms. Both must
    // lose for the sum below to hold.
    spin({}, "autoSpinBtn", {}, 3200);
    advance(2600ms);
    tap("stopBtn");
    advance(10s);
    // A stop tapped in the pause still lets one more spin go: 1000 less two stakes of 200.
    EXPECT_EQ(purse(), 600);
}

TEST_F(DevezarazAzive, SteppersSetTheStakeAndMarkersPreviewLines)
{
    // All 20 lines are already played, so this press changes nothing and shows no preview.
    tap("linesIncrBtn");
    EXPECT_THAT(linesShown(), IsEmpty());
    tap("linesDecrBtn");
    shot("fivereel-lines");
    // With the press above this makes 18 steps down, from 20 lines to 2.
    for (int press = 0; press < 17; ++press)
        tap("linesDecrBtn");
    for (int press = 0; press < 5; ++press)
        tap("betPerLineIncrBtn");
    EXPECT_EQ(text("linesTf") + text("lineBetTf") + text("totalBetTf"), "2$1000$2000");
    EXPECT_EQ(clip("paylineNr3").frame(), 2);

    hover("paylineNr1");
    hover("paylineNr12");
    EXPECT_THAT(linesShown(), ElementsAre(1, 2, 12));

    reopen();
    EXPECT_EQ(text("totalBetTf"), "$200");
    const QPointF marker = pointOn("paylineNr3");
    // Pressed and not yet released, since the preview is checked while the marker is held.
    press(marker);
    EXPECT_THAT(linesShown(), ElementsAre(3));
    release(marker);
}

TEST_F(DevezarazAzive, TheSoundSwitchLastsAndTheMusicSwitchDoesNot)
{
    tap("muteBtn");
    tap("musicBtn");
    EXPECT_THAT(playing(), IsEmpty());

    reopen();
    tap("spinBtn");
    EXPECT_EQ(clip("muteBtn").frame(), 2);
    // The spin itself stays silent because the sound is still off, while the music has started
    // again.
    EXPECT_THAT(playing(), ElementsAre("devezarazAzive/BgMusic"));
}

TEST_F(DevezarazAzive, PaysWhatItShowsUnderRandomTaps)
{
    int spins = 0;
    const auto audit = [&](const ObjectEvent& event) {
        if (event.type != ObjectEvent::GAMEPLAY_STATE_CHANGE || event.number("value") != 0)
            return;
        const Draw shown = onShow();
        const int due = total(winningLines(shown, text("linesTf").toInt(), text("lineBetTf").mid(1).toInt()));
        int bonusSymbols = 0;
        for (const auto& reel : shown.reels)
            bonusSymbols += int(std::ranges::count(reel, BONUS));
        // A bonus prize is reported after the lines; with no line won, the stake stands in their place.
        EXPECT_EQ(due, std::max(updates().rbegin()[bonusSymbols >= 3 ? 1 : 0], 0.0));
        ++spins;
    };
    QObject::connect(&module(), &GameModuleRoot::dispatched, audit);
    // Covers 5000 spins at $200, more than 800 taps can start, so the chips cannot run out.
    setPurse(1e6);

    QStringList controls{"spinBtn", "stopBtn", "backToGameBtn", "hammer"};
    for (int item = 1; item <= 6; ++item)
        controls << QString("bonusItem%1").arg(item);
    runMonkey({.controls = controls, .taps = 800, .check = [this] {
                   EXPECT_EQ(UserStats::getInstance().balance, purse());
               }});
    // Without this the test would also pass if the audit had hardly ever run.
    EXPECT_GT(spins, 30);
}
