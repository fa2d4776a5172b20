#pragma once

#include <QString>

#include <memory>

class Audio;
class Clock;
class Device;
class Http;
class Random;
class SecretStore;
class Stage;

/// The machine as the app and the games see it. One exists at a time: the program's, or a test's.
class Platform {
public:
    /// What is left empty is the real thing.
    struct Parts {
        QString dataFolder;
        std::shared_ptr<Clock> clock;
        std::shared_ptr<Random> random;
        std::shared_ptr<Device> device;
        std::shared_ptr<SecretStore> secrets;
        bool audible = true;
    };

    explicit Platform(Parts parts);
    ~Platform();
    static Platform& current();

    const QString& dataFolder() const { return m_parts.dataFolder; }
    Clock& clock() const { return *m_parts.clock; }
    Random& random() const { return *m_parts.random; }
    Device& device() const { return *m_parts.device; }
    SecretStore& secrets() const { return *m_parts.secrets; }
    Audio& audio() const { return *m_audio; }
    Http& http() const { return *m_http; }
    Stage& stage() const { return *m_stage; }

private:
    Parts m_parts;
    std::unique_ptr<Audio> m_audio;
    std::unique_ptr<Http> m_http;
    std::unique_ptr<Stage> m_stage;
};
