#pragma once

#include "platform/Clock.h"

#include <QStringList>

class Speaker;
struct Voice;

struct SoundOptions {
    static constexpr int FOREVER = -1;

    double volume = 1;
    /// Where in the sound each play starts.
    Millis offset{};
    /// How many times it plays in all.
    int plays = 1;
    std::function<void()> onComplete;
};

/// One playing of a sound. Dropping the channel does not stop it; the end of its owner does.
class SoundChannel {
public:
    SoundChannel() = default;

    bool playing() const;
    /// Within the sound, by the clock; where it stopped, once it has.
    Millis position() const;
    void setVolume(double volume);
    void stop();

private:
    friend class Audio;
    std::shared_ptr<Voice> m_voice;
};

/// Plays the sounds of the library, any number at once. Their timing is the clock's, so a game behaves the
/// same with a speaker and without.
class Audio {
public:
    /// Nothing is heard when `audible` is false or the machine has no audio device.
    explicit Audio(bool audible);
    ~Audio();

    /// "roulette/Ball" is src/games/roulette/sounds/Ball.wav.
    static bool exists(const QString& name);
    static Millis length(const QString& name);
    /// Throws when there is no such sound.
    SoundChannel play(Owner owner, const QString& name, const SoundOptions& options = {});

    /// The names of the sounds that are playing.
    QStringList playing() const;
    /// Told the name of each sound that starts.
    std::function<void(const QString&)> onPlay;

private:
    bool m_audible;
    std::vector<std::shared_ptr<Voice>> m_voices;
    std::unique_ptr<Speaker> m_speaker;
};
