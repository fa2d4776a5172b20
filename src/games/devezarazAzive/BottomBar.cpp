/*
 * Turns taps into changes of the shared stats or calls on the spin cycle, and draws both back into
 * the bar. The line and bet steppers write to the stats themselves, while the spin, auto-spin and
 * stop buttons leave the decision to the cycle. redraw() reads the values afresh, so the bar keeps
 * no copy that could grow stale.
 */
#include "games/devezarazAzive/BottomBar.h"

#include "games/devezarazAzive/SoundsProxy.h"
#include "games/devezarazAzive/SpinCycle.h"
#include "games/kit/rules/Money.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

namespace devezarazAzive {

BottomBar::BottomBar(Clip& art, SpinCycle& cycle, SoundsProxy& sounds, QObject* owner)
    : QObject(owner)
    , m_art(art)
    , m_cycle(cycle)
    , m_sounds(sounds)
{
    art.child("linesDecrBtn").onClick(this, [this] { stepLines(-1); });
    art.child("linesIncrBtn").onClick(this, [this] { stepLines(1); });
    art.child("betPerLineDecrBtn").onClick(this, [this] { stepBetPerLine(-1); });
    art.child("betPerLineIncrBtn").onClick(this, [this] { stepBetPerLine(1); });
    art.child("spinBtn").onClick(this, [this] { m_cycle.onSpinBtnClicked(); });
    art.child("autoSpinBtn").onClick(this, [this] { m_cycle.onAutoSpinBtnClicked(); });
    art.child("stopBtn").onClick(this, [this] { m_cycle.onStopAutoSpinBtnClicked(); });
    on(&cycle, &SpinCycle::barChanged, this, [this] { redraw(); });
    on(&cycle, &SpinCycle::spinStarted, this, [this] { turnRing(); });
    redraw();
}

void BottomBar::stepLines(int by)
{
    m_sounds.playClickSound();
    // Checked before the change, so the count stays within 1 to LINE_COUNT: at 20 lines a step up
    // would give 21 and is dropped, though the click still sounds.
    if (m_stats.lines + by < 1 || m_stats.lines + by > LINE_COUNT)
        return;
    // The stats must change before paylinesNrChanged, whose listener reads the line count from
    // them.
    m_stats.lines += by;
    m_stats.adjustingPaylines = true;
    redraw();
    emit paylinesNrChanged();
}

void BottomBar::stepBetPerLine(int by)
{
    m_sounds.playClickSound();
    const auto& steps = BET_PER_LINE_VALUES;
    // A bet that is not in the list gets the index past its end, so a step either way lands on the
    // last value.
    const int index = int(std::ranges::find(steps, m_stats.betPerLine) - steps.begin());
    m_stats.betPerLine = steps[std::clamp<int>(index + by, 0, steps.size() - 1)];
    redraw();
}

void BottomBar::turnRing()
{
    Clip& ring = m_art.child("spinBtnCircle");
    // After a turn the ring stands at 360, from where a tween to 360 would not move it.
    ring.setRotation(0);
    Tween::to(ring, 1s, {{"rotation", 360}});
}

void BottomBar::redraw()
{
    m_art.child("controls").setEnabled(m_cycle.controlsLive());
    m_art.child("autoSpinBtn").setVisible(!m_cycle.autoSpin());
    m_art.child("stopBtn").setVisible(m_cycle.autoSpin());

    m_art.text("linesTf").setText(QString::number(m_stats.lines));
    m_art.text("lineBetTf").setText(kit::moneyText(m_stats.betPerLine));
    m_art.text("totalBetTf").setText(kit::moneyText(m_stats.totalBet()));
    m_art.text("balanceTf").setText(kit::moneyText(m_cycle.shownBalance()));
    m_art.text("winTf").setText(m_cycle.messages().win);
    m_art.text("leftTraceTf").setText(m_cycle.messages().left);
    m_art.text("rightTraceTf").setText(m_cycle.messages().right);
}

} // namespace devezarazAzive
