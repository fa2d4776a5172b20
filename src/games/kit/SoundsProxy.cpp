/*
 * Plays a game's sounds through the platform's audio, with the game as their owner. The switch is
 * checked when a sound is requested, not when a delay ends. The named sounds all pass through
 * play(), which fixes their volumes in one place.
 */
#include "games/kit/SoundsProxy.h"

#include "platform/Platform.h"

namespace kit {

SoundsProxy::SoundsProxy(const QObject& game, const bool& soundsOn)
    : m_game(game)
    , m_soundsOn(soundsOn)
{
}

void SoundsProxy::play(const QString& name, const SoundOptions& options, Millis delay) const
{
    if (!m_soundsOn)
        return;
    // Copies the name and options and holds the game rather than this proxy, since it may run
    // after the call has returned.
    const auto start = [game = &m_game, name, options] {
        Platform::current().audio().play(game, name, options);
    };
    if (delay > 0ms)
        after(&m_game, delay, start);
    else
        start();
}

SoundChannel SoundsProxy::start(const QString& name, const SoundOptions& options) const
{
    // With the switch off the caller gets an empty channel instead of a playing one.
    return m_soundsOn ? Platform::current().audio().play(&m_game, name, options) : SoundChannel();
}

void SoundsProxy::playClickSound() const
{
    play("kit/ButtonClick", {.volume = 0.65, .offset = 50ms});
}

void SoundsProxy::playBetSound(Millis delay) const
{
    play("kit/BetSound", {.volume = 0.7}, delay);
}

void SoundsProxy::playWinSound(Millis delay) const
{
    play("kit/WinSound", {.volume = 0.7}, delay);
}

void SoundsProxy::playFlipSound(Millis delay) const
{
    play("kit/FlipSound", {.volume = 0.5}, delay);
}

} // namespace kit
