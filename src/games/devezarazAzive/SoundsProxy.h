/*
 * Plays the machine's effects by name, with a fixed volume and sometimes an offset for each. The
 * public methods go through the private play(), which puts the game's folder before the name and
 * hands the request to the kit's player, built with the switch in UserStats. The spin sound alone
 * keeps its channel, so it is the one effect that can be cut short.
 */
#pragma once

#include "games/devezarazAzive/UserStats.h"
#include "games/kit/SoundsProxy.h"

namespace devezarazAzive {

/// The machine's sound effects. Playing obeys the sound switch; stopping always works.
class SoundsProxy {
public:
    explicit SoundsProxy(const QObject& game)
        : m_sounds(game, UserStats::getInstance().soundsOn)
    {
    }

    void playClickSound() { play("ButtonClick", 0.65, 50ms); }
    // Another spin overwrites the channel, so stopSpinSound() reaches only the latest one.
    void playSpinSound() { m_spin = play("Spin", 0.7); }
    void stopSpinSound() { m_spin.stop(); }
    void playSpinStopSound() { play("SpinStop", 0.7); }
    void playLineWinSound() { play("LineWin", 0.85); }
    void playNoWinSound() { play("NoWin", 0.7); }
    void playBonusStartSound() { play("BonusStart", 1); }
    void playBonusFailSound() { play("BonusFail", 0.7, 450ms); }
    void playBonusWin1Sound() { play("BonusWin1", 0.85); }
    void playBonusWin2Sound() { play("BonusWin2", 0.85); }
    void playHammerSound() { play("Hammer", 0.7); }

private:
    SoundChannel play(const QString& name, double volume, Millis offset = 0ms)
    {
        return m_sounds.start("devezarazAzive/" + name, {.volume = volume, .offset = offset});
    }

    kit::SoundsProxy m_sounds;
    SoundChannel m_spin;
};

} // namespace devezarazAzive
