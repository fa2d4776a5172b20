#pragma once

#include "games/classicSlot/Reel.h"

namespace classicSlot {

/// The three reels: they start together and stop in turn, or all at once when the stop is forced.
class Reels : public QObject {
    Q_OBJECT

public:
    Reels(Clip& window, const Draw& firstDraw, SoundsProxy& sounds, QObject* owner);

    void spin(const Draw& draw);
    void stopReels(bool forced);

    /// The cells of the outcome that a line crosses.
    std::array<Clip*, REEL_COUNT> getSymbolsFromALine(int paylineIndex) const;

signals:
    void lastReelIsStopping();
    void reelsStopped();

private:
    void stopReel(int index, bool withSound);

    std::array<Reel*, REEL_COUNT> m_reels{};
    Outcome m_outcome{};
    std::array<Handle, REEL_COUNT> m_pendingStops;
};

} // namespace classicSlot
