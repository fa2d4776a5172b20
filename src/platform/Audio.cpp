/*
 * Plays the sounds in the program's resources and keeps their time by the clock instead of the
 * device. Audio::play makes one Voice, shared by the list here, the returned channel, the
 * completion timer and, when audible, the speaker. The voice's lease says whether it still plays:
 * stop(), the end of the last play or the end of its owner finishes it.
 */
#include "platform/Audio.h"

#include "platform/Speaker.h"

#include <QFile>

#include <stdexcept>

namespace {

// The WAV files come from tools/sounds, which writes the plain header and nothing else.
constexpr int HEADER_BYTES = 44;

QString fileOf(const QString& name)
{
    return ":/sounds/" + name + ".wav";
}

Millis durationOf(qsizetype sampleCount)
{
    return Millis(1s) * sampleCount / SAMPLE_RATE;
}

} // namespace

bool SoundChannel::playing() const
{
    return m_voice && m_voice->lease.live();
}

Millis SoundChannel::position() const
{
    if (!m_voice)
        return {};
    const Millis start = durationOf(m_voice->firstSample);
    const Millis perPlay = durationOf(m_voice->samplesPerPlay());
    // A completed sound rests at its end, where the remainder below would put it back at the
    // start. The second test keeps fmod from dividing by zero.
    if (m_voice->completed || perPlay <= 0ms)
        return start + perPlay;
    const Millis elapsed = m_voice->stoppedAt.value_or(uptime()) - m_voice->startedAt;
    // With 2 s to a play, 5 s after the start is 1 s into the third play.
    return start + Millis(std::fmod(elapsed.count(), perPlay.count()));
}

void SoundChannel::setVolume(double volume)
{
    if (m_voice)
        m_voice->volume = volume;
}

void SoundChannel::stop()
{
    if (!playing())
        return;
    m_voice->lease.ended = true;
    m_voice->stoppedAt = uptime();
    // Cancelling the timer keeps onComplete from running for a sound cut short.
    m_voice->ending.stop();
}

Audio::Audio(bool audible)
    : m_audible(audible)
{
}

// Defined here because the header only declares Speaker, and deleting one needs the full type.
Audio::~Audio() = default;

bool Audio::exists(const QString& name)
{
    return QFile::exists(fileOf(name));
}

Millis Audio::length(const QString& name)
{
    // A sample takes two bytes. A missing file has size 0, which the clamp turns into no length.
    return durationOf(std::max<qint64>(QFile(fileOf(name)).size() - HEADER_BYTES, 0) / 2);
}

SoundChannel Audio::play(Owner owner, const QString& name, const SoundOptions& options)
{
    QFile file(fileOf(name));
    if (!file.open(QIODevice::ReadOnly) || !file.seek(HEADER_BYTES))
        throw std::logic_error("No such sound: " + name.toStdString());

    auto voice = std::make_shared<Voice>();
    voice->name = name;
    voice->samples = file.readAll();
    voice->firstSample = std::clamp<qsizetype>(options.offset / durationOf(1), 0, voice->samples.size() / 2);
    voice->plays = options.plays == 0 ? 1 : options.plays;
    voice->volume = options.volume;
    voice->lease.owner = owner;
    voice->startedAt = uptime();
    if (voice->plays != SoundOptions::FOREVER) {
        const Millis duration = durationOf(voice->samplesPerPlay()) * voice->plays;
        voice->ending = after(std::move(owner), duration, [voice, onComplete = options.onComplete] {
            // Ended before the callback runs, so playing() is already false inside it.
            voice->completed = voice->lease.ended = true;
            if (onComplete)
                onComplete();
        });
    }

    // Ended voices stay in the list until the next sound starts, so playing() has to skip them.
    std::erase_if(m_voices, [](const auto& other) { return !other->lease.live(); });
    m_voices.push_back(voice);
    if (m_audible) {
        if (!m_speaker)
            m_speaker = std::make_unique<Speaker>();
        m_speaker->add(voice);
    }
    if (onPlay)
        onPlay(name);

    SoundChannel channel;
    channel.m_voice = std::move(voice);
    return channel;
}

QStringList Audio::playing() const
{
    QStringList names;
    for (const auto& voice : m_voices) {
        if (voice->lease.live())
            names.append(voice->name);
    }
    return names;
}
