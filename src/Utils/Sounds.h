#pragma once

#include "platform/Clock.h"

#include <QHash>

/// Plays a sound of the app's library, if there is a Sounds object and it is switched on. A bare name is one
/// of Utils/sounds; a section names its own as "horses/Bugle".
void playSound(const QString& name = "ButtonSound");

/// The app's click and effect sounds, and the user's switch for them. The games have their own.
class Sounds : public QObject {
public:
    Sounds();
    ~Sounds() override;

    bool soundsEnabled() const { return m_enabled; }
    /// Stored for the next start.
    void setSoundSettings(bool on);
    void play(const QString& name);

private:
    bool m_enabled;
    QHash<QString, Millis> m_lastStarted;
};
