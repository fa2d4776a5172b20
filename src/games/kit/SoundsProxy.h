#pragma once

#include "platform/Audio.h"

namespace kit {

/// A game's sounds. None outlives the game, and none is asked for while its module's switch is off.
class SoundsProxy {
public:
    /// `soundsOn` is the module's own setting, which is read at each request.
    SoundsProxy(const QObject& game, const bool& soundsOn);

    /// A sound that was asked for with a delay plays even if the switch goes off meanwhile.
    void play(const QString& name, const SoundOptions& options = {}, Millis delay = 0ms) const;
    /// Plays at once, for a caller that may have to stop the sound.
    SoundChannel start(const QString& name, const SoundOptions& options) const;

    void playClickSound() const;
    void playBetSound(Millis delay = 0ms) const;
    void playWinSound(Millis delay = 0ms) const;
    void playFlipSound(Millis delay = 0ms) const;

private:
    const QObject& m_game;
    const bool& m_soundsOn;
};

} // namespace kit
