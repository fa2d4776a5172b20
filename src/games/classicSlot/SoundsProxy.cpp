/*
 * Starts the machine's effects by name through one play() that adds the common prefix. Channels
 * are kept for the effects that must be stopped later.
 */
#include "games/classicSlot/SoundsProxy.h"

#include "games/classicSlot/UserStats.h"
#include "games/classicSlot/rules/Outcome.h"
#include "platform/Clip.h"
#include "platform/Platform.h"

namespace classicSlot {

SoundsProxy::SoundsProxy(const QObject& game)
    : m_sounds(game, UserStats::getInstance().soundsOn)
{
}

void SoundsProxy::addPressSounds(Clip& button)
{
    const auto sound = [this, &button](Pointer type, const char* name, double volume) {
        button.listen(type, &button, [this, &button, name, volume] {
            // Tested at each event and not when wiring, so a button falls silent while it is
            // disabled.
            if (button.isEnabled())
                play(name, {.volume = volume});
        });
    };
    sound(Pointer::Press, "BtnDown", 1);
    sound(Pointer::Release, "BtnUp", 0.7);
    sound(Pointer::RollOver, "BtnOver", 0.04);
}

void SoundsProxy::playScrollUpWinSound()
{
    // Each repeat replaces the kept channel, so stopScrollUpWinSound() reaches the play now
    // running.
    m_scrollUp = play("ScrollUpWin", {.volume = 0.7, .onComplete = [this] { playScrollUpWinSound(); }});
}

void SoundsProxy::playLineWinSound(int first, int last)
{
    // Both ends are included: 1 and 5 give LineWin1 to LineWin5.
    play(QString("LineWin%1").arg(randomInt(Platform::current().random(), first, last)), {.volume = 0.75});
}

SoundChannel SoundsProxy::play(const QString& name, const SoundOptions& options)
{
    return m_sounds.start("classicSlot/CS_" + name, options);
}

} // namespace classicSlot
