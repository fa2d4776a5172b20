#pragma once

#include "platform/Audio.h"

namespace kit {

/// A machine's music, looping from the end of its lead-in. It stops with its owner.
class BgMusicProxy {
public:
    BgMusicProxy(Owner owner, QString track, double volume);
    Q_DISABLE_COPY_MOVE(BgMusicProxy)

    /// Starts afresh.
    void playNextSound();
    void pauseSound();
    /// Goes on from where it was paused.
    void startIfNotStopped();

private:
    void playFrom(Millis position);

    Owner m_owner;
    QString m_track;
    double m_volume;
    SoundChannel m_channel;
};

} // namespace kit
