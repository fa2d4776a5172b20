/*
 * Runs the three reels as one. spin() starts them together and keeps the outcome, and stopReel()
 * later hands each reel its own column of it. Both signals hang on the last reel: one goes out
 * when it is told to stop, the other after it has landed.
 */
#include "games/classicSlot/Reels.h"

namespace classicSlot {

namespace {

constexpr Millis STAGGER = 500ms;
constexpr int LAST = REEL_COUNT - 1;

} // namespace

Reels::Reels(Clip& window, const Draw& firstDraw, SoundsProxy& sounds, QObject* owner)
    : QObject(owner)
{
    for (int index = 0; index < REEL_COUNT; ++index) {
        m_reels[index] = new Reel(window, firstDraw.strips[index], sounds);
        m_reels[index]->setObjectName(QString("reel%1").arg(index + 1));
        m_reels[index]->setX(index * SYMBOLS_HORIZONTAL_SPACING);
    }
    // No reel lands after the last: it is told last, and reels told together move in step.
    on(m_reels[LAST], &Reel::reelStopped, this, [this] { emit reelsStopped(); });
}

void Reels::spin(const Draw& draw)
{
    m_outcome = draw.outcome;
    for (int index = 0; index < REEL_COUNT; ++index)
        m_reels[index]->spin(draw.strips[index]);
}

void Reels::stopReels(bool forced)
{
    for (int index = 0; index < REEL_COUNT; ++index) {
        // Unforced, the reels are told at 0, 500 and 1000 ms. Forced, all are told at once and
        // only the last may sound.
        if (forced || index == 0)
            stopReel(index, !forced || index == LAST);
        else
            m_pendingStops[index] = after(this, STAGGER * index, [this, index] { stopReel(index, true); });
    }
}

void Reels::stopReel(int index, bool withSound)
{
    m_pendingStops[index].stop();
    // A forced stop can find a reel that was already told; telling it again would move the outcome
    // to other cells.
    if (m_reels[index]->isSpinning())
        m_reels[index]->stopReel(m_outcome[index], withSound);
    if (index == LAST)
        emit lastReelIsStopping();
}

std::array<Clip*, REEL_COUNT> Reels::getSymbolsFromALine(int paylineIndex) const
{
    std::array<Clip*, REEL_COUNT> symbols{};
    // The line {0, 1, 2} takes the top cell of the first reel, the middle one of the second and
    // the bottom one of the third.
    for (int index = 0; index < REEL_COUNT; ++index)
        symbols[index] = &m_reels[index]->finalSymbol(PAYLINE_SYMBOL_POSITIONS[paylineIndex][index]);
    return symbols;
}

} // namespace classicSlot
