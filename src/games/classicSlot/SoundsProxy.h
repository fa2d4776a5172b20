#pragma once

#include "games/kit/SoundsProxy.h"

class Clip;

namespace classicSlot {

/// The machine's sound effects. Playing obeys the sound switch; stopping always works.
class SoundsProxy {
public:
    explicit SoundsProxy(const QObject& game);

    /// Gives a button its sounds for pointer down, up and over.
    void addPressSounds(Clip& button);

    void playSpinStartSound() { play("SpinStart", {.volume = 0.6, .offset = 100ms}); }
    void playSpinSound() { m_spin = play("Spin", {.volume = 0.8, .offset = 60ms, .plays = 2}); }
    void stopSpinSound() { m_spin.stop(); }
    void playSpinStopSound() { play("SpinStop", {.volume = 0.8}); }
    void playSpinForcedStopSound() { play("SpinForcedStop", {.volume = 0.7}); }
    /// Starts anew each time it ends, until it is stopped.
    void playScrollUpWinSound();
    void stopScrollUpWinSound() { m_scrollUp.stop(); }
    void playSmallLineWinSound() { playLineWinSound(1, 5); }
    void playBigLineWinSound() { playLineWinSound(6, 9); }

private:
    SoundChannel play(const QString& name, const SoundOptions& options);
    void playLineWinSound(int first, int last);

    kit::SoundsProxy m_sounds;
    SoundChannel m_spin;
    SoundChannel m_scrollUp;
};

} // namespace classicSlot
