#pragma once

#include "games/classicSlot/UserStats.h"
#include "games/classicSlot/rules/Outcome.h"
#include "platform/Clock.h"

namespace classicSlot {

class SoundsProxy;

enum class GameStatus { IDLE, SPINNING, STOPPING, SHOWING_WINNER_LINES };

/// Which controls take taps. Stop and the sound toggle always do.
enum class LiveControls { All, SpinOnly, None };

/// The course of a spin from the stake to the count-up of its win, with forced stop and auto-spin.
/// It knows no display: it announces what is to be shown, and is told when the reels have stopped.
class SpinCycle : public QObject {
    Q_OBJECT

public:
    SpinCycle(Random& random, SoundsProxy& sounds, QObject* owner);

    GameStatus status() const { return m_status; }
    LiveControls liveControls() const { return m_live; }
    bool autoSpin() const { return m_autoSpin; }
    /// What the counters show, which lags behind the truth while a win is counted up.
    double shownBalance() const { return m_animatedValue.value_or(m_stats.balance); }
    int shownWin() const { return m_shownWin; }

    void onInfoEvent(double money);
    /// Moves the bet by so many steps, as far as there are any.
    void adjustBet(int steps);
    /// Asks for a spin, or forces the stop of the one under way.
    void onSpinBtnClicked();
    void onAutoSpinBtnClicked();
    void onStopAutoSpinBtnClicked();
    void onLastReelIsStopping();
    void onReelsStopped();

signals:
    /// The host's answer reaches onInfoEvent() before this returns.
    void chipsChanged(double change);
    void underWayChanged(bool underWay);
    /// A control or a counter is to look different.
    void panelChanged();
    void spinStarted(const classicSlot::Draw& draw);
    void stopOrdered(bool forced);
    void linesWon(const std::vector<classicSlot::LineWin>& wins);

private:
    void handleSpinClick();
    void spin();
    void stopReels(bool forced);
    void checkWin();
    void pay(const std::vector<LineWin>& wins);
    void scrollUpWin(int amount);
    void countOn();
    void endCountUp();
    void enter(GameStatus status, LiveControls live);

    Random& m_random;
    SoundsProxy& m_sounds;
    UserStats& m_stats = UserStats::getInstance();

    GameStatus m_status = GameStatus::IDLE;
    LiveControls m_live = LiveControls::All;
    Outcome m_symbolValuesOnReels{};
    bool m_autoSpin = false;
    bool m_forcedStop = false;

    /// The balance on show while a win is counted into it.
    std::optional<double> m_animatedValue;
    int m_shownWin = m_stats.win;
    int m_countedTicks = 0;

    Handle m_stopTimer;
    Handle m_spinSoundDelay;
    Handle m_nextRequest;
    Handle m_countUp;
};

} // namespace classicSlot
