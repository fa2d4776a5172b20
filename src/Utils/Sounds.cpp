/*
 * Forwards calls of a free function to the one live Sounds object, through a file-level pointer
 * that the constructor sets and the destructor clears.
 */
#include "Utils/Sounds.h"

#include "Utils/Log.h"
#include "platform/Audio.h"
#include "platform/LocalStore.h"
#include "platform/Platform.h"

namespace {

constexpr Millis SHORTEST_REPEAT = 200ms;

Sounds* currentSounds = nullptr;

} // namespace

void playSound(const QString& name)
{
    if (currentSounds)
        currentSounds->play(name);
}

Sounds::Sounds()
    : m_enabled(LocalStore("SettingsData").value("soundsEnabled").toBool(true))
{
    currentSounds = this;
}

Sounds::~Sounds()
{
    currentSounds = nullptr;
}

void Sounds::setSoundSettings(bool on)
{
    m_enabled = on;
    LocalStore("SettingsData").set("soundsEnabled", on);
}

void Sounds::play(const QString& name)
{
    // Only a repeat of the same name is held back: with a start at 1000 ms, a call at 1200 ms is
    // dropped and one at 1201 ms plays. A dropped call does not move the stored time.
    if (!m_enabled || (m_lastStarted.contains(name) && uptime() - m_lastStarted[name] <= SHORTEST_REPEAT))
        return;
    m_lastStarted[name] = uptime();

    const QString path = name.contains('/') ? name : "Utils/" + name;
    if (Audio::exists(path))
        Platform::current().audio().play(this, path);
    else
        Utils::debugError("Sound Failed", name);
}
