#pragma once

#include "platform/Clip.h"

namespace devezarazAzive {

class Cover;
class SoundsProxy;

/// The help: three panels that slide in from the edges.
class Paytable {
public:
    Paytable(Clip& art, Cover& cover, SoundsProxy& sounds);
    Q_DISABLE_COPY_MOVE(Paytable)

    void show();

private:
    struct Panel {
        Clip& clip;
        QPointF inView;
        QPointF outOfView;
    };

    void hide();

    Clip& m_art;
    Cover& m_cover;
    std::vector<Panel> m_panels;
};

} // namespace devezarazAzive
