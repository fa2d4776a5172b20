#pragma once

#include "platform/Clock.h"

class Clip;

namespace devezarazAzive {

/// How long the cover, the help and the bonus game take for each fade and slide.
inline constexpr Millis TRANSITION = 300ms;

/// The black layer beneath the help and the bonus game. Auto-spin can open the one while the other is open,
/// so the cover stays until both have gone.
class Cover {
public:
    explicit Cover(Clip& art);

    /// Fades the cover in, and then the panel over it. `onCovered` runs in between.
    void open(Clip& panel, std::function<void()> onCovered);
    /// Takes the panel off the screen.
    void close(Clip& panel);

private:
    Clip& m_art;
    int m_openPanels = 0;
};

} // namespace devezarazAzive
