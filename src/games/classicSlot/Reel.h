#pragma once

#include "games/classicSlot/rules/Loop.h"
#include "games/classicSlot/rules/Outcome.h"
#include "platform/Clip.h"
#include "platform/Tween.h"

namespace classicSlot {

class SoundsProxy;

/// An endless loop of twelve cells. Nothing is made while it runs: a cell that leaves the window at the
/// bottom comes back at the top.
class Reel : public Clip {
    Q_OBJECT

public:
    /// Shows the strip's first three codes.
    Reel(Clip& window, const Strip& strip, SoundsProxy& sounds);

    /// Lays the strip above what is on show, winds up and runs.
    void spin(const Strip& strip);
    /// The reel lands on the codes a few frames later.
    void stopReel(const Column& codes, bool withSound);

    /// From the start until the reel is told to stop.
    bool isSpinning() const { return m_isSpinning; }
    /// The cell that shows a row of the outcome.
    Clip& finalSymbol(int row) const { return *m_finalSymbols[row]; }

signals:
    /// A moment after the landing, while the reel still settles.
    void reelStopped();

private:
    struct Cell {
        Clip* clip = nullptr;
        Clip* picture = nullptr;
        /// The code that the cell takes when it next wraps.
        std::optional<int> next;

        void show(int code, int row) const;
    };

    void setSymbols(const Strip& strip, int count);
    void run();
    void step();
    void land();

    SoundsProxy& m_sounds;
    /// From the top of the strip down.
    Loop<Cell, SYMBOLS_NR_ON_REEL> m_cells;
    std::array<Clip*, ROW_COUNT> m_finalSymbols{};
    bool m_isSpinning = false;
    bool m_landsWithSound = true;
    Handle m_motion;
};

} // namespace classicSlot
