/*
 * Loops one track: its completion callback calls playNextSound(), which starts again 1.8 s in.
 * Pausing stops the channel but keeps the object, since startIfNotStopped() asks it for the
 * position to resume from.
 */
#include "games/kit/BgMusicProxy.h"

#include "platform/Platform.h"

namespace kit {

namespace {

constexpr Millis LEAD_IN = 1800ms;

} // namespace

BgMusicProxy::BgMusicProxy(Owner owner, QString track, double volume)
    : m_owner(std::move(owner))
    , m_track(std::move(track))
    , m_volume(volume)
{
}

void BgMusicProxy::playNextSound()
{
    playFrom(LEAD_IN);
}

void BgMusicProxy::pauseSound()
{
    m_channel.stop();
}

void BgMusicProxy::startIfNotStopped()
{
    playFrom(m_channel.position());
}

void BgMusicProxy::playFrom(Millis position)
{
    m_channel.stop();
    m_channel = Platform::current().audio().play(
        m_owner, m_track,
        {.volume = m_volume, .offset = position, .onComplete = [this] { playNextSound(); }});
}

} // namespace kit
