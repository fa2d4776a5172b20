#pragma once

#include "platform/Clock.h"

#include <QIODevice>

class QAudioSink;

/// Every sound of the library is 16-bit mono at this rate.
inline constexpr int SAMPLE_RATE = 22050;

struct Voice {
    QString name;
    QByteArray samples;
    qsizetype firstSample = 0;
    int plays = 1;
    double volume = 1;

    Lease lease;
    Millis startedAt{};
    std::optional<Millis> stoppedAt;
    Handle ending;
    bool completed = false;
    qsizetype samplesMixed = 0;

    qsizetype samplesPerPlay() const { return samples.size() / 2 - firstSample; }
};

/// Mixes voices into the default audio device, which it holds only while there is something to hear.
class Speaker : public QIODevice {
public:
    Speaker();
    ~Speaker() override;

    void add(std::shared_ptr<Voice> voice);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 room) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::vector<std::shared_ptr<Voice>> m_voices;
    std::unique_ptr<QAudioSink> m_sink;
    QTimer m_silence;
};
