/*
 * Keeps the help's panels parked beyond the art's edges and slides them in once the cover and then
 * the art have faded in. Closing slides them out as the art fades, and the cover is released last.
 */
#include "games/devezarazAzive/Paytable.h"

#include "games/devezarazAzive/Cover.h"
#include "games/devezarazAzive/SoundsProxy.h"
#include "games/kit/Motion.h"
#include "games/kit/rules/ArtLists.h"

namespace devezarazAzive {

Paytable::Paytable(Clip& art, Cover& cover, SoundsProxy& sounds)
    : m_art(art)
    , m_cover(cover)
{
    art.setProperty("payouts", kit::artList(SYMBOL_PAYOUTS));
    art.setProperty("ladders", kit::artList(BONUS_LADDERS));

    // The art has each panel where it stands in view.
    const auto park = [this](Clip& panel, QPointF outOfView) {
        m_panels.push_back({panel, panel.position(), outOfView});
        panel.setPosition(outOfView);
    };
    constexpr int GAP = 10;
    Clip& left = art.child("part1");
    Clip& right = art.child("part2");
    Clip& bottom = art.child("part3");
    // A left panel 200 wide is parked at x -210, ten units clear of the edge.
    park(left, {-left.width() - GAP, left.y()});
    park(right, {art.width() + GAP, right.y()});
    park(bottom, {bottom.x(), art.height() + GAP});

    art.child("backToGameBtn").onClick(&art, [this, &sounds] {
        sounds.playClickSound();
        hide();
    });
}

void Paytable::show()
{
    m_cover.open(m_art, [this] {
        for (const Panel& panel : m_panels)
            kit::slide(panel.clip, panel.inView, TRANSITION).delay(TRANSITION);
    });
}

void Paytable::hide()
{
    for (const Panel& panel : m_panels)
        kit::slide(panel.clip, panel.outOfView, TRANSITION);
    Tween::stopAll(m_art);
    // The fade ends at 500 ms and the slides at 300 ms, so the panels are out of view before
    // close() hides the art.
    kit::fade(m_art, 0, TRANSITION).delay(200ms).then(&m_art, [this] { m_cover.close(m_art); });
}

} // namespace devezarazAzive
