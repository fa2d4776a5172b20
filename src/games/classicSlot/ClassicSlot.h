#pragma once

#include "games/classicSlot/Controllers.h"
#include "games/classicSlot/Paylines.h"
#include "games/classicSlot/Paytable.h"
#include "games/classicSlot/SoundsProxy.h"
#include "games/classicSlot/SpinCycle.h"
#include "games/contract/GameObject.h"

namespace classicSlot {

/// The three-reel fruit machine. It joins the spin cycle to the host and to the pieces on screen.
class ClassicSlot : public GameObject {
public:
    explicit ClassicSlot(Clip& root);

    void onInfoEvent(double money) override { m_cycle.onInfoEvent(money); }

private:
    void highlightForcedStop();
    void pullLever();

    SoundsProxy m_sounds;
    SpinCycle m_cycle;
    Reels m_reels;
    Paylines m_paylines;
    Controllers m_controllers;
    Paytable m_paytable;
};

} // namespace classicSlot
