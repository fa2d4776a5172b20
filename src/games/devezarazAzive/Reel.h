#pragma once

#include "platform/Clip.h"
#include "platform/Clock.h"

#include <deque>

namespace devezarazAzive {

class SoundsProxy;

/// A loop of six cells. A spin takes it through two and a half turns, so that the three cells that waited
/// above the window come to rest in it.
class Reel : public Clip {
public:
    /// Shows the first three of six codes.
    Reel(Clip& window, const std::vector<int>& codes, SoundsProxy& sounds);

    /// Puts the codes just above what is on show.
    void setSymbols(const std::vector<int>& codes);
    void spin(Millis delay);

    /// Counted from the top: at rest, the first three are the rows.
    Clip& symbol(int index) const { return *m_symbols[index]; }

private:
    void layOut(const std::vector<int>& codes);
    void run();
    void wrap();
    void showPictures(const QString& label);

    SoundsProxy& m_sounds;
    std::deque<Clip*> m_symbols;
};

} // namespace devezarazAzive
