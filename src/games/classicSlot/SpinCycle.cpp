/*
 * Takes a spin from stake to payout by timers and announces each stage by signal. The path runs
 * from handleSpinClick() through spin() to stopReels(), and goes on to checkWin() once
 * onReelsStopped() is called. The outcome is drawn before the reels start, so a forced stop
 * changes when it is seen, not what it is. Balance, bet and last win are held in UserStats, which
 * outlives this object.
 */
#include "games/classicSlot/SpinCycle.h"

#include "games/classicSlot/SoundsProxy.h"
#include "games/kit/rules/Money.h"

namespace classicSlot {

namespace {

constexpr Millis SPIN_SOUND_DELAY = 300ms;
constexpr Millis RUN_TIME = 800ms;
constexpr Millis RESULT_DELAY = 300ms;
constexpr Millis WIN_PAUSE = 500ms;
constexpr Millis AUTO_SPIN_GAP = 700ms;
constexpr Millis COUNT_UP_TICK = 100ms;
constexpr int COUNT_UP_TICKS = 12;
/// In bets: from here up a win gets a big jingle.
constexpr int BIG_WIN = 5;

} // namespace

SpinCycle::SpinCycle(Random& random, SoundsProxy& sounds, QObject* owner)
    : QObject(owner)
    , m_random(random)
    , m_sounds(sounds)
{
    m_stats.bet = BET_VALUES.front();
}

void SpinCycle::onInfoEvent(double money)
{
    // What is still to be counted stays the same.
    if (m_animatedValue)
        m_animatedValue = money - (m_stats.balance - *m_animatedValue);
    // The re-basing above needs the old balance, so it is replaced only now. With 100 held and 40
    // shown, an answer of 103 shows 43 and still leaves 60 to count.
    m_stats.balance = money;
    emit panelChanged();
}

void SpinCycle::adjustBet(int steps)
{
    const int index = int(std::ranges::find(BET_VALUES, m_stats.bet) - BET_VALUES.begin());
    m_stats.bet = BET_VALUES[std::clamp<int>(index + steps, 0, BET_VALUES.size() - 1)];
    emit panelChanged();
}

void SpinCycle::onSpinBtnClicked()
{
    // While IDLE a tap asks for a spin, even in the gap between auto-spins. A second forced stop
    // is ignored, since m_forcedStop stays set until the next spin.
    if (m_status == GameStatus::IDLE) {
        handleSpinClick();
    } else if (m_status != GameStatus::SHOWING_WINNER_LINES && !m_forcedStop) {
        m_sounds.playSpinForcedStopSound();
        stopReels(true);
    }
}

void SpinCycle::onAutoSpinBtnClicked()
{
    m_autoSpin = true;
    handleSpinClick();
}

void SpinCycle::onStopAutoSpinBtnClicked()
{
    m_autoSpin = false;
    emit panelChanged();
}

void SpinCycle::onLastReelIsStopping()
{
    enter(m_status, LiveControls::None);
}

void SpinCycle::onReelsStopped()
{
    // Stopping the delay too keeps a spin sound that has not begun from starting after the
    // landing.
    m_spinSoundDelay.stop();
    m_sounds.stopSpinSound();
    after(this, RESULT_DELAY, [this] { checkWin(); });
}

void SpinCycle::handleSpinClick()
{
    m_forcedStop = false;
    // A tap may come before the auto-spin timer fires; left running, it would start another spin
    // on top of this one.
    m_nextRequest.stop();
    if (m_stats.balance < m_stats.bet) {
        m_autoSpin = false;
        enter(GameStatus::IDLE, LiveControls::All);
        return;
    }

    m_stats.balance -= m_stats.bet;
    m_stats.win = 0;
    // The win must be 0 by now, because endCountUp() copies it to the counter. It also ends the
    // count-up before the host's answer could re-base it.
    endCountUp();
    m_sounds.playSpinStartSound();
    emit chipsChanged(-m_stats.bet);
    emit underWayChanged(true);
    spin();
}

void SpinCycle::spin()
{
    const Draw draw = generateSymbols(m_random);
    m_symbolValuesOnReels = draw.outcome;
    m_spinSoundDelay = after(this, SPIN_SOUND_DELAY, [this] { m_sounds.playSpinSound(); });
    m_stopTimer = after(this, RUN_TIME, [this] { stopReels(false); });
    enter(GameStatus::SPINNING, LiveControls::SpinOnly);
    emit spinStarted(draw);
}

void SpinCycle::stopReels(bool forced)
{
    // Set without enter(), so the controls stay as they are and a staggered stop can still be
    // forced.
    m_status = GameStatus::STOPPING;
    m_forcedStop = forced;
    m_stopTimer.stop();
    emit stopOrdered(forced);
}

void SpinCycle::checkWin()
{
    if (const std::vector<LineWin> wins = winningLines(m_symbolValuesOnReels, m_stats.bet); !wins.empty()) {
        pay(wins);
        return;
    }
    enter(GameStatus::IDLE, m_autoSpin ? LiveControls::SpinOnly : LiveControls::All);
    emit underWayChanged(false);
    if (m_autoSpin)
        m_nextRequest = after(this, AUTO_SPIN_GAP, [this] { handleSpinClick(); });
}

void SpinCycle::pay(const std::vector<LineWin>& wins)
{
    int total = 0;
    for (const LineWin& win : wins)
        total += win.value;

    // With a bet of 10, a total of 40 gets a small jingle and 50 a big one.
    if (total < BIG_WIN * m_stats.bet)
        m_sounds.playSmallLineWinSound();
    else
        m_sounds.playBigLineWinSound();
    // The count-up comes first, because the host's answer re-bases it.
    scrollUpWin(total);
    enter(GameStatus::SHOWING_WINNER_LINES, LiveControls::None);
    emit chipsChanged(total);
    emit underWayChanged(false);
    m_sounds.playScrollUpWinSound();
    emit linesWon(wins);
    after(this, WIN_PAUSE, [this] { enter(GameStatus::IDLE, LiveControls::All); });
}

// The win and the balance count up in step, so one timer serves both.
void SpinCycle::scrollUpWin(int amount)
{
    m_shownWin = m_stats.win = amount;
    // The shown balance starts from the value before the win, so it is taken before the next line
    // adds the whole amount.
    m_animatedValue = m_stats.balance;
    m_stats.balance = kit::roundToCents(m_stats.balance + amount);
    m_countedTicks = 0;
    m_countUp = every(this, COUNT_UP_TICK, [this] { countOn(); });
}

void SpinCycle::countOn()
{
    // A win of 100 counts in steps of 8 to 96 after 12 ticks, and endCountUp() then shows the full
    // 100. A win of 5 would give a step of 0, so it counts by 1 and ends after 5 ticks.
    const int step = std::max(1, m_stats.win / COUNT_UP_TICKS);
    m_shownWin = step * ++m_countedTicks;
    *m_animatedValue += step;
    if (m_shownWin >= m_stats.win || m_countedTicks == COUNT_UP_TICKS)
        endCountUp();
    emit panelChanged();
}

// It emits no panelChanged, so the caller must see to that: countOn() does so next,
// handleSpinClick() by way of spin().
void SpinCycle::endCountUp()
{
    m_countUp.stop();
    m_animatedValue.reset();
    m_shownWin = m_stats.win;
    m_sounds.stopScrollUpWinSound();
}

void SpinCycle::enter(GameStatus status, LiveControls live)
{
    m_status = status;
    m_live = live;
    emit panelChanged();
}

} // namespace classicSlot
