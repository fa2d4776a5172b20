#pragma once

#include "games/contract/GameObject.h"
#include "games/devezarazAzive/BonusGame.h"
#include "games/devezarazAzive/BottomBar.h"
#include "games/devezarazAzive/Cover.h"
#include "games/devezarazAzive/Paylines.h"
#include "games/devezarazAzive/Paytable.h"
#include "games/devezarazAzive/Reels.h"
#include "games/devezarazAzive/SoundsProxy.h"
#include "games/devezarazAzive/SpinCycle.h"
#include "games/kit/BgMusicProxy.h"

namespace devezarazAzive {

/// The painter's five-reel slot. It joins the spin cycle to the host and to the pieces on screen.
class DevezarazAzive : public GameObject {
public:
    explicit DevezarazAzive(Clip& root);

    void onInfoEvent(double money) override { m_cycle.onInfoEvent(money); }

private:
    void followCycle();
    void wireSwitches();
    void onHelpBtnClicked();
    void showBonusGame(const Ladder& ladder);

    SoundsProxy m_sounds;
    kit::BgMusicProxy m_music;
    SpinCycle m_cycle;
    Reels m_reels;
    Paylines m_paylines;
    BottomBar m_bottomBar;
    Cover m_cover;
    // Made at their first use, so that the game opens quickly.
    std::optional<Paytable> m_paytable;
    std::optional<BonusGame> m_bonusGame;
};

} // namespace devezarazAzive
