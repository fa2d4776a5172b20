#pragma once

#include "games/devezarazAzive/UserStats.h"
#include "games/devezarazAzive/rules/Outcome.h"
#include "platform/Clock.h"

namespace devezarazAzive {

class SoundsProxy;

/// A draw seeded from the clock.
Draw drawNow(int cellsPerReel);

/// The course of a spin: the stake, the result, the parade of winning lines, the bonus and auto-spin.
/// It knows no display: it announces what is to be shown, and is told when the bonus game has closed.
class SpinCycle : public QObject {
    Q_OBJECT

public:
    /// The texts that a spin leaves on the bottom bar.
    struct Messages {
        QString win;
        QString left;
        QString right;
    };

    SpinCycle(SoundsProxy& sounds, QObject* owner);

    bool controlsLive() const { return m_controlsLive; }
    bool autoSpin() const { return m_autoSpin; }
    /// Lags behind the truth while a win is counted up.
    double shownBalance() const { return m_animatedValue.value_or(m_stats.balance); }
    const Messages& messages() const { return m_messages; }

    void onInfoEvent(double money);
    void onSpinBtnClicked();
    void onAutoSpinBtnClicked();
    void onStopAutoSpinBtnClicked();
    void onBonusGameClosed(int prize);

signals:
    /// The host's answer reaches onInfoEvent() before this returns.
    void chipsChanged(double change);
    void underWayChanged(bool underWay);
    /// A control or a field is to look different.
    void barChanged();
    void spinStarted(const devezarazAzive::Draw& draw);
    /// All paying lines are to blink together.
    void blinkStarted(const std::vector<devezarazAzive::LineWin>& wins);
    void lineShown(const devezarazAzive::LineWin& win);
    /// The blink or the line on show is over.
    void winStepEnded();
    void bonusAnnounced(const std::vector<devezarazAzive::Place>& bonusSymbols);
    void bonusOpened(const devezarazAzive::Ladder& ladder);

private:
    void handleSpinClick();
    void spin();
    void checkWin();
    void pay(int amount, const QString& announcement);
    void endSpin();
    void showAllWinnerLines();
    void showWinnerLine(std::size_t index);
    void announceBonus();
    void scrollUpWinToBalance(int amount);
    void endCountUp();
    void setControlsLive(bool live);

    SoundsProxy& m_sounds;
    UserStats& m_stats = UserStats::getInstance();

    Draw m_draw;
    std::vector<LineWin> m_winnerData;
    Messages m_messages;
    bool m_controlsLive = true;
    bool m_autoSpin = false;
    /// The balance on show while a win is counted into it.
    std::optional<double> m_animatedValue;
    int m_countedTicks = 0;

    /// The one step of the cycle that is waiting.
    Handle m_nextStep;
    Handle m_countUp;
};

} // namespace devezarazAzive
