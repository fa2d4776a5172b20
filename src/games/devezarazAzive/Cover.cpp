/*
 * Counts the open panels, so the cover fades in for each one but fades out only with the last.
 */
#include "games/devezarazAzive/Cover.h"

#include "games/kit/Motion.h"

namespace devezarazAzive {

Cover::Cover(Clip& art)
    : m_art(art)
{
}

void Cover::open(Clip& panel, std::function<void()> onCovered)
{
    ++m_openPanels;
    // Stops a fade-out left from close(), whose end would otherwise hide the cover beneath the new
    // panel.
    Tween::stopAll(m_art);
    m_art.setVisible(true);
    kit::fade(m_art, 1, TRANSITION);
    after(&m_art, TRANSITION, [&panel, onCovered = std::move(onCovered)] {
        onCovered();
        panel.setOpacity(0);
        panel.setVisible(true);
        kit::fade(panel, 1, TRANSITION);
    });
}

void Cover::close(Clip& panel)
{
    panel.setVisible(false);
    if (--m_openPanels == 0)
        kit::fade(m_art, 0, TRANSITION).then(&m_art, [this] { m_art.setVisible(false); });
}

} // namespace devezarazAzive
