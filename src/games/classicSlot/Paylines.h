#pragma once

#include "games/classicSlot/Reels.h"

#include <set>

namespace classicSlot {

/// The display of a win: its lines are drawn in one after another, and they and their symbols pulse.
class Paylines {
public:
    Paylines(Clip& art, const Reels& reels);

    void showAllWinnerLines(const std::vector<LineWin>& wins);
    /// Also ends the pulsing.
    void hideAllLines();

private:
    Clip& mask(int paylineIndex) const;
    void showPulse(double share);

    Clip& m_art;
    const Reels& m_reels;
    std::set<Clip*> m_winningSymbols;
    Tween m_pulse;
};

} // namespace classicSlot
