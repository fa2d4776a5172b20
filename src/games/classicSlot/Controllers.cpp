/*
 * Ties the panel's buttons to the spin cycle and paints the panel from the cycle's state. A tap on
 * a bet or spin button calls the cycle, whose panelChanged signal leads back to redraw(), which
 * reads all it shows anew. The sound switch lives in UserStats and no signal announces it, so
 * switchSounds() redraws by itself.
 */
#include "games/classicSlot/Controllers.h"

#include "games/classicSlot/SoundsProxy.h"
#include "games/classicSlot/SpinCycle.h"
#include "platform/Numbers.h"
#include "platform/TextField.h"

namespace classicSlot {

Controllers::Controllers(Clip& art, SpinCycle& cycle, SoundsProxy& sounds, QObject* owner)
    : QObject(owner)
    , m_art(art)
    , m_cycle(cycle)
{
    const auto wire = [&](const QString& name, auto action) {
        sounds.addPressSounds(art.child(name));
        art.child(name).onClick(this, action);
    };
    wire("betDecrBtn", [this] { m_cycle.adjustBet(-1); });
    wire("betIncrBtn", [this] { m_cycle.adjustBet(1); });
    wire("spinBtn", [this] { m_cycle.onSpinBtnClicked(); });
    wire("autoSpinBtn", [this] { m_cycle.onAutoSpinBtnClicked(); });
    wire("autoSpinStopBtn", [this] { m_cycle.onStopAutoSpinBtnClicked(); });
    wire("soundsBtn", [this] { switchSounds(false); });
    wire("soundsOffBtn", [this] { switchSounds(true); });
    // The help button gets only its sounds here, because no action of this class belongs to it.
    sounds.addPressSounds(art.child("helpBtn"));
    on(&cycle, &SpinCycle::panelChanged, this, [this] { redraw(); });
    redraw();

    // UserStats outlives the panel, so sound may already be off from an earlier showing; the music
    // is then started and paused at once.
    m_music.playNextSound();
    if (!UserStats::getInstance().soundsOn)
        m_music.pauseSound();
}

void Controllers::redraw()
{
    const LiveControls live = m_cycle.liveControls();
    for (const char* name : {"autoSpinBtn", "helpBtn", "betDecrBtn", "betIncrBtn"})
        m_art.child(name).setEnabled(live == LiveControls::All);
    m_art.child("spinDisabled").setVisible(live == LiveControls::None);
    // SpinOnly alone is not enough: it also holds in the gap between two auto-spins, when the
    // status is IDLE and a tap asks for a spin instead of a stop.
    const bool canForceStop = live == LiveControls::SpinOnly && m_cycle.status() != GameStatus::IDLE;
    m_art.child("spinBtn").gotoAndStop(canForceStop ? "stop" : "spin");
    m_art.child("autoSpinBtn").setVisible(!m_cycle.autoSpin());
    m_art.child("autoSpinStopBtn").setVisible(m_cycle.autoSpin());

    const UserStats& stats = UserStats::getInstance();
    m_art.child("soundsBtn").setVisible(stats.soundsOn);
    m_art.child("soundsOffBtn").setVisible(!stats.soundsOn);
    setCounter("totalBetTf", stats.bet);
    setCounter("balanceTf", m_cycle.shownBalance());
    setCounter("winTf", m_cycle.shownWin());
}

// A counter has no sign and no fraction.
void Controllers::setCounter(const QString& name, double value)
{
    m_art.text(name).setText(QString::number(std::max<qint64>(toInteger(value), 0)));
}

void Controllers::switchSounds(bool on)
{
    // The flag changes before redraw(), which reads it to choose which of the two sound buttons is
    // visible.
    UserStats::getInstance().soundsOn = on;
    if (on)
        m_music.startIfNotStopped();
    else
        m_music.pauseSound();
    redraw();
}

} // namespace classicSlot
