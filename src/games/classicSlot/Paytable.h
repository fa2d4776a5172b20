#pragma once

#include "platform/Clip.h"

namespace classicSlot {

class SoundsProxy;

/// The help pages over their dim layer, which keeps every tap from the machine.
class Paytable {
public:
    Paytable(Clip& art, Clip& dimLayer, SoundsProxy& sounds);
    Q_DISABLE_COPY_MOVE(Paytable)

    void show();

private:
    void hide();
    void turnPages(int by);

    Clip& m_art;
    Clip& m_dimLayer;
};

} // namespace classicSlot
