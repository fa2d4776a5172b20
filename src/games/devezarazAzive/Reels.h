#pragma once

#include "games/devezarazAzive/Reel.h"
#include "games/devezarazAzive/rules/Outcome.h"

namespace devezarazAzive {

/// The five reels, and the cells that celebrate a win.
class Reels {
public:
    /// Cells that are lifted off the reels are shown in `liftLayer`.
    Reels(Clip& window, Clip& liftLayer, const Draw& firstDraw, SoundsProxy& sounds);
    Q_DISABLE_COPY_MOVE(Reels)

    void spin(const Draw& draw);

    /// The cells that make the win dance above the frame and the lines.
    void liftSymbols(const LineWin& win);
    void animateSymbols(const std::vector<Place>& places);
    /// Every cell stands still on its reel again.
    void restSymbols();

private:
    Clip& cellAt(Place place) const { return m_reels[place.reel]->symbol(place.row); }

    Clip& m_liftLayer;
    SoundsProxy& m_sounds;
    std::array<Reel*, REEL_COUNT> m_reels{};
    std::vector<Place> m_symbolsAnimating;
};

} // namespace devezarazAzive
