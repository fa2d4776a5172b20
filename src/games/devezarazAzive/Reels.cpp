/*
 * Drives the reels as a set: a draw starts them from left to right, and winning cells are lifted
 * and animated until restSymbols() puts them back. That must happen before the next spin(), since
 * places name positions and setSymbols() shifts the cells.
 */
#include "games/devezarazAzive/Reels.h"

#include "games/devezarazAzive/SoundsProxy.h"

namespace devezarazAzive {

Reels::Reels(Clip& window, Clip& liftLayer, const Draw& firstDraw, SoundsProxy& sounds)
    : m_liftLayer(liftLayer)
    , m_sounds(sounds)
{
    for (int index = 0; index < REEL_COUNT; ++index) {
        m_reels[index] = new Reel(window, firstDraw.reels[index], sounds);
        m_reels[index]->setObjectName(QString("reel%1").arg(index + 1));
        m_reels[index]->setX(index * SYMBOLS_HORIZONTAL_SPACING);
    }
}

void Reels::spin(const Draw& draw)
{
    for (int index = 0; index < REEL_COUNT; ++index) {
        m_reels[index]->setSymbols(draw.reels[index]);
        m_reels[index]->spin(100ms * index);
    }
    // The fifth reel starts after 400 ms, drops from 710 ms and stops at 2210 ms, so the spin
    // sound ends just before it.
    after(m_reels.back(), 2200ms, [this] { m_sounds.stopSpinSound(); });
}

void Reels::liftSymbols(const LineWin& win)
{
    std::vector<Place> places;
    for (int reel = 0; reel < win.nrSymbols; ++reel) {
        places.push_back({reel, PAYLINE_SYMBOL_POSITIONS[win.paylineIndex][reel]});
        cellAt(places.back()).moveInto(m_liftLayer);
    }
    animateSymbols(places);
}

void Reels::animateSymbols(const std::vector<Place>& places)
{
    // Replaces the list, so places not yet put to rest are forgotten.
    m_symbolsAnimating = places;
    for (const Place& place : places)
        cellAt(place).child("symbol").gotoAndPlay("winAnim");
}

void Reels::restSymbols()
{
    for (const Place& place : std::exchange(m_symbolsAnimating, {})) {
        cellAt(place).child("symbol").gotoAndStop("sharp");
        // A cell left in the lift layer would not move with its reel.
        cellAt(place).moveInto(*m_reels[place.reel]);
    }
}

} // namespace devezarazAzive
