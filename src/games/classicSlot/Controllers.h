#pragma once

#include "games/kit/BgMusicProxy.h"

class Clip;

namespace classicSlot {

class SoundsProxy;
class SpinCycle;

/// The control panel: it hands taps to the cycle, shows the cycle's state, and has the sound toggle.
class Controllers : public QObject {
public:
    Controllers(Clip& art, SpinCycle& cycle, SoundsProxy& sounds, QObject* owner);

private:
    void redraw();
    void setCounter(const QString& name, double value);
    void switchSounds(bool on);

    Clip& m_art;
    SpinCycle& m_cycle;
    kit::BgMusicProxy m_music{this, "classicSlot/CS_BgMusic", 0.3};
};

} // namespace classicSlot
