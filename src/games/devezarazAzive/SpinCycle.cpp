/*
 * Runs a spin as a chain of timed steps: the stake is taken, the draw is made at once, and after a
 * delay checkWin() chooses between the parade of winning lines, the bonus game and a plain end.
 * The waiting step sits in m_nextStep, so a new spin takes the place of the parade. Money is
 * booked in the shared UserStats before chipsChanged() tells the host, whose answer comes back
 * through onInfoEvent(). With auto-spin on, the chain closes on itself through handleSpinClick().
 */
#include "games/devezarazAzive/SpinCycle.h"

#include "games/devezarazAzive/SoundsProxy.h"
#include "games/kit/rules/Money.h"

namespace devezarazAzive {

namespace {

constexpr Millis RESULT_DELAY = 2500ms;
constexpr Millis BLINK_TIME = 1400ms;
constexpr Millis LINE_TIME = 1600ms;
constexpr Millis BONUS_DELAY = 1400ms;
constexpr Millis AUTO_SPIN_GAP = 700ms;
constexpr Millis COUNT_UP_TICK = 100ms;
constexpr int COUNT_UP_TICKS = 10;

} // namespace

Draw drawNow(int cellsPerReel)
{
    Generator generator(currentTime().toMSecsSinceEpoch());
    return generateSymbols([&generator] { return generator.getNext(); }, cellsPerReel);
}

SpinCycle::SpinCycle(SoundsProxy& sounds, QObject* owner)
    : QObject(owner)
    , m_sounds(sounds)
{
    m_stats.startShowing();
}

// The host's figure replaces the booked balance, even in the middle of a count-up. With 1000 on
// show and 1050 booked, an answer of 1060 moves the show to 1010, so 50 are still counted.
void SpinCycle::onInfoEvent(double money)
{
    // What is still to be counted stays the same.
    if (m_animatedValue)
        *m_animatedValue += money - m_stats.balance;
    m_stats.balance = money;
    emit barChanged();
}

void SpinCycle::onSpinBtnClicked()
{
    onStopAutoSpinBtnClicked();
    handleSpinClick();
}

void SpinCycle::onAutoSpinBtnClicked()
{
    m_sounds.playClickSound();
    m_autoSpin = true;
    emit barChanged();
    // While the controls are dead a spin is under way, so setting the flag is enough: endSpin() or
    // the end of the parade reads it and starts the next spin.
    if (m_controlsLive)
        handleSpinClick();
}

void SpinCycle::onStopAutoSpinBtnClicked()
{
    m_sounds.playClickSound();
    m_autoSpin = false;
    emit barChanged();
}

void SpinCycle::handleSpinClick()
{
    const int stake = m_stats.totalBet();
    if (m_stats.balance < stake) {
        if (m_autoSpin)
            onStopAutoSpinBtnClicked();
        setControlsLive(true);
        return;
    }

    // An unfinished count-up is dropped first, so that the bar goes straight to the booked balance
    // before the stake comes off.
    endCountUp();
    m_stats.balance -= stake;
    emit chipsChanged(-stake);
    emit underWayChanged(true);
    spin();
}

void SpinCycle::spin()
{
    m_stats.adjustingPaylines = m_stats.showingAllWinnerLines = false;
    m_messages = {};
    setControlsLive(false);
    // The player may spin in the middle of the parade, so a blink or line still on show is ended
    // here.
    emit winStepEnded();

    m_draw = drawNow(ROW_COUNT);
    m_sounds.playSpinSound();
    emit spinStarted(m_draw);
    m_nextStep = after(this, RESULT_DELAY, [this] { checkWin(); });
}

void SpinCycle::checkWin()
{
    m_winnerData = winningLines(m_draw, m_stats.lines, m_stats.betPerLine);
    int total = 0;
    for (const LineWin& win : m_winnerData)
        total += win.value;

    if (total > 0) {
        m_sounds.playLineWinSound();
        pay(total, "GAME PAYS: ");
        // With a bonus still to come, the spin stays under way until the bonus game closes and
        // endSpin() runs.
        if (!m_draw.ladder())
            emit underWayChanged(false);
        showAllWinnerLines();
    } else if (m_draw.ladder()) {
        announceBonus();
    } else {
        m_messages.right = "PLAY AGAIN";
        m_sounds.playNoWinSound();
        endSpin();
    }
}

void SpinCycle::onBonusGameClosed(int prize)
{
    pay(prize, "BONUS GAME PAYS: ");
    endSpin();
}

// Emits no barChanged() itself; both callers go on to a step that does.
void SpinCycle::pay(int amount, const QString& announcement)
{
    m_messages = {.win = kit::moneyText(amount), .right = announcement + kit::moneyText(amount)};
    // The count-up comes first, because the host's answer re-bases it.
    scrollUpWinToBalance(amount);
    emit chipsChanged(amount);
}

void SpinCycle::endSpin()
{
    emit underWayChanged(false);
    setControlsLive(!m_autoSpin);
    if (m_autoSpin)
        m_nextStep = after(this, AUTO_SPIN_GAP, [this] { handleSpinClick(); });
}

// Blinks all the lines, then either opens the way to the bonus or shows the lines one by one. The
// controls come alive only after the first blink, and only without a bonus.
void SpinCycle::showAllWinnerLines()
{
    m_stats.showingAllWinnerLines = true;
    m_messages.left.clear();
    emit barChanged();
    emit blinkStarted(m_winnerData);
    m_nextStep = after(this, BLINK_TIME, [this] {
        emit winStepEnded();
        if (m_draw.ladder()) {
            announceBonus();
        } else {
            setControlsLive(true);
            showWinnerLine(0);
        }
    });
}

// Shows one line and calls itself for the next. Past the last line, auto-spin moves on to a new
// spin; otherwise the parade starts over and repeats until the player spins.
void SpinCycle::showWinnerLine(std::size_t index)
{
    if (index < m_winnerData.size()) {
        m_messages.left = "LINE WIN PAYS: " + kit::moneyText(m_winnerData[index].value);
        emit barChanged();
        emit lineShown(m_winnerData[index]);
        m_nextStep = after(this, LINE_TIME, [this, index] {
            emit winStepEnded();
            showWinnerLine(index + 1);
        });
    } else if (m_autoSpin) {
        m_stats.showingAllWinnerLines = false;
        setControlsLive(false);
        m_nextStep = after(this, AUTO_SPIN_GAP, [this] { handleSpinClick(); });
    } else {
        showAllWinnerLines();
    }
}

// Both callers have checked that the draw has a ladder, which the dereference below relies on.
// After bonusOpened() no step is waiting: the cycle rests until onBonusGameClosed().
void SpinCycle::announceBonus()
{
    m_sounds.playBonusStartSound();
    emit bonusAnnounced(m_draw.bonusSymbols);
    m_nextStep = after(this, BONUS_DELAY, [this] {
        m_stats.showingAllWinnerLines = false;
        emit bonusOpened(*m_draw.ladder());
    });
}

void SpinCycle::scrollUpWinToBalance(int amount)
{
    m_animatedValue = m_stats.balance;
    m_stats.balance += amount;
    m_countedTicks = 0;
    // Rounded up, so that ten ticks suffice. A win of 25 gives steps of 3: eight ticks count 24,
    // and the ninth is cut to 25 by the std::min below. Rounded down, steps of 2 would end 5
    // short.
    const int step = (amount + COUNT_UP_TICKS - 1) / COUNT_UP_TICKS;
    m_countUp = every(this, COUNT_UP_TICK, [this, step] {
        m_animatedValue = std::min(*m_animatedValue + step, m_stats.balance);
        if (++m_countedTicks == COUNT_UP_TICKS)
            endCountUp();
        emit barChanged();
    });
}

void SpinCycle::endCountUp()
{
    m_countUp.stop();
    m_animatedValue.reset();
}

void SpinCycle::setControlsLive(bool live)
{
    m_controlsLive = live;
    emit barChanged();
}

} // namespace devezarazAzive
