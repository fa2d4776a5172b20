#pragma once

#include "games/devezarazAzive/UserStats.h"
#include "platform/Clip.h"

namespace devezarazAzive {

class SoundsProxy;
class SpinCycle;

/// The steppers, fields and buttons at the foot of the game.
class BottomBar : public QObject {
    Q_OBJECT

public:
    BottomBar(Clip& art, SpinCycle& cycle, SoundsProxy& sounds, QObject* owner);

signals:
    void paylinesNrChanged();

private:
    void stepLines(int by);
    void stepBetPerLine(int by);
    void turnRing();
    void redraw();

    Clip& m_art;
    SpinCycle& m_cycle;
    SoundsProxy& m_sounds;
    UserStats& m_stats = UserStats::getInstance();
};

} // namespace devezarazAzive
