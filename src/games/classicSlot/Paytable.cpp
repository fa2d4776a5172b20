/*
 * Opens, pages and closes the help. The dim layer fades in before the pages do, while closing
 * hides the pages at once and lets the layer fade out after them.
 */
#include "games/classicSlot/Paytable.h"

#include "games/classicSlot/SoundsProxy.h"
#include "games/kit/Motion.h"

namespace classicSlot {

namespace {

constexpr Millis FADE = 200ms;

} // namespace

Paytable::Paytable(Clip& art, Clip& dimLayer, SoundsProxy& sounds)
    : m_art(art)
    , m_dimLayer(dimLayer)
{
    for (const char* name : {"prevBtn", "nextBtn", "backToGameBtn"})
        sounds.addPressSounds(art.child(name));
    art.child("prevBtn").onClick(&art, [this] { turnPages(-1); });
    art.child("nextBtn").onClick(&art, [this] { turnPages(1); });
    art.child("backToGameBtn").onClick(&art, [this] { hide(); });
}

void Paytable::show()
{
    m_art.child("cnt").gotoAndStop(1);
    m_dimLayer.setVisible(true);
    kit::fade(m_dimLayer, 0.8, FADE).then(&m_art, [this] {
        // Opacity drops to 0 before the pages become visible, so the fade starts from nothing.
        m_art.setOpacity(0);
        m_art.setVisible(true);
        kit::fade(m_art, 1, FADE);
    });
}

void Paytable::hide()
{
    m_art.setVisible(false);
    kit::fade(m_dimLayer, 0, FADE).then(&m_art, [this] { m_dimLayer.setVisible(false); });
}

void Paytable::turnPages(int by)
{
    Clip& pages = m_art.child("cnt");
    // Frames count from 1, hence the shift around the modulo. Adding totalFrames() avoids a
    // negative value: with 4 pages, back from page 1 gives (0 - 1 + 4) % 4 + 1 = 4.
    pages.gotoAndStop((pages.frame() - 1 + by + pages.totalFrames()) % pages.totalFrames() + 1);
}

} // namespace classicSlot
