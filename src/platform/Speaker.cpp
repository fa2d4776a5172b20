/*
 * Mixes the playing voices into one mono 16-bit stream that the audio sink pulls through readData.
 * Adding a voice starts a stopped sink; once no voice is left the sink plays silence until a timer
 * stops it. Without an output device there is no sink, and added voices are dropped.
 */
#include "platform/Speaker.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QtEndian>

namespace {

// A twelfth of a second, at two bytes a sample.
constexpr int BUFFER_BYTES = SAMPLE_RATE * 2 / 12;

// Returns whether the voice has more to give.
bool mixInto(std::vector<double>& mix, Voice& voice)
{
    // The clock ends a sound a little before the device has been given all of it.
    const qsizetype perPlay = voice.samplesPerPlay();
    if (perPlay <= 0 || !(voice.completed || voice.lease.live()))
        return false;
    for (double& sum : mix) {
        // Zero plays or fewer repeat without end. With 1000 samples a play and 2 plays the voice
        // ends after 2000, the modulo below having sent it back to firstSample at 1000.
        if (voice.plays > 0 && voice.samplesMixed >= perPlay * voice.plays)
            return false;
        const qsizetype index = voice.firstSample + voice.samplesMixed++ % perPlay;
        sum += voice.volume * qFromLittleEndian<qint16>(voice.samples.constData() + 2 * index);
    }
    return true;
}

} // namespace

Speaker::Speaker()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;

    QAudioFormat format;
    format.setSampleRate(SAMPLE_RATE);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->setBufferSize(BUFFER_BYTES);
    open(ReadOnly | Unbuffered);

    m_silence.setSingleShot(true);
    m_silence.setInterval(3s);
    m_silence.callOnTimeout(m_sink.get(), &QAudioSink::stop);
}

Speaker::~Speaker() = default;

void Speaker::add(std::shared_ptr<Voice> voice)
{
    if (!m_sink)
        return;
    m_voices.push_back(std::move(voice));
    m_silence.stop();
    if (m_sink->state() == QAudio::StoppedState)
        m_sink->start(this);
}

qint64 Speaker::bytesAvailable() const
{
    // Data is always on offer, since readData fills any gap with silence.
    return BUFFER_BYTES;
}

qint64 Speaker::readData(char* data, qint64 room)
{
    std::vector<double> mix(room / 2);
    std::erase_if(m_voices, [&](const auto& voice) { return !mixInto(mix, *voice); });
    for (const double sum : mix) {
        qToUnaligned(qint16(std::clamp(sum, -32768.0, 32767.0)), data);
        data += 2;
    }
    // The sink goes on reading during the countdown, and restarting the timer on each read would
    // keep it from ever running out.
    if (m_voices.empty() && !m_silence.isActive())
        m_silence.start();
    return qint64(mix.size()) * 2;
}
