/*
 * Wires the slot together: the cycle's signals become moves of the reels, lines and panels, or
 * events for the host. Input runs the other way, from the bottom bar and the closing bonus game
 * into the cycle. Reels and paylines know nothing of each other, so the steps that need both are
 * paired here.
 */
#include "games/devezarazAzive/DevezarazAzive.h"

#include "games/kit/SoundSwitch.h"

namespace devezarazAzive {

// Members are built in the order of their declaration: the sounds come before the cycle and the
// reels that use them, and the cycle before the bottom bar, which reads it at once to draw itself.
DevezarazAzive::DevezarazAzive(Clip& root)
    : GameObject(root, "devezarazAzive/DevezarazAzive")
    , m_sounds(*this)
    , m_music(this, "devezarazAzive/BgMusic", 0.4)
    , m_cycle(m_sounds, this)
    , m_reels(child("reels"), child("liftedSymbols"), drawNow(SYMBOLS_NR_ON_REEL), m_sounds)
    , m_paylines(child("paylines"))
    , m_bottomBar(child("bottomBar"), m_cycle, m_sounds, this)
    , m_cover(child("disabler"))
{
    followCycle();
    on(&m_bottomBar, &BottomBar::paylinesNrChanged, this, [this] { m_paylines.adjustPaylines(); });
    child("helpBtn").onClick(this, [this] { onHelpBtnClicked(); });
    wireSwitches();
    m_music.playNextSound();
}

void DevezarazAzive::followCycle()
{
    // The host answers with the new purse before sendUpdate() returns, so the cycle's
    // onInfoEvent() runs inside its own chipsChanged signal.
    on(&m_cycle, &SpinCycle::chipsChanged, this, [this](double change) { sendUpdate(change); });
    on(&m_cycle, &SpinCycle::underWayChanged, this, [this](bool underWay) { sendGameplayState(underWay); });
    on(&m_cycle, &SpinCycle::spinStarted, this, [this](const Draw& draw) {
        m_paylines.hideAllLines();
        m_reels.spin(draw);
    });
    on(&m_cycle, &SpinCycle::blinkStarted, this,
       [this](const std::vector<LineWin>& wins) { m_paylines.blink(wins); });
    on(&m_cycle, &SpinCycle::lineShown, this, [this](const LineWin& win) {
        m_paylines.showWinner(win);
        m_reels.liftSymbols(win);
    });
    on(&m_cycle, &SpinCycle::winStepEnded, this, [this] {
        m_paylines.hideWinners();
        m_reels.restSymbols();
    });
    on(&m_cycle, &SpinCycle::bonusAnnounced, this,
       [this](const std::vector<Place>& places) { m_reels.animateSymbols(places); });
    on(&m_cycle, &SpinCycle::bonusOpened, this, [this](const Ladder& ladder) { showBonusGame(ladder); });
}

void DevezarazAzive::wireSwitches()
{
    kit::wireSoundSwitch(child("muteBtn"), UserStats::getInstance().soundsOn,
                         [this] { m_sounds.playClickSound(); });

    Clip& music = child("musicBtn");
    music.setHandCursor(true);
    music.onClick(this, [this, &music] {
        // The button's frame holds the switch's state: 1 is on, 2 is off.
        const bool wasOn = music.frame() == 1;
        music.gotoAndStop(wasOn ? 2 : 1);
        if (wasOn)
            m_music.pauseSound();
        else
            m_music.startIfNotStopped();
    });
}

void DevezarazAzive::onHelpBtnClicked()
{
    m_sounds.playClickSound();
    if (!m_paytable)
        m_paytable.emplace(child("helpLayer").add("devezarazAzive/Paytable"), m_cover, m_sounds);
    m_paytable->show();
}

void DevezarazAzive::showBonusGame(const Ladder& ladder)
{
    if (!m_bonusGame) {
        // The signals are connected only when the game is made. Later rounds reuse the object, and
        // connecting again would report a prize twice.
        const BonusGame* game = &m_bonusGame.emplace(child("bonusLayer").add("devezarazAzive/BonusGame"),
                                                     m_cover, m_sounds, this);
        // The announced bonus symbols go on playing until the cover hides the reels.
        on(game, &BonusGame::covered, this, [this] { m_reels.restSymbols(); });
        on(game, &BonusGame::hideBonusGame, this, [this](int prize) { m_cycle.onBonusGameClosed(prize); });
    }
    m_bonusGame->show(ladder);
}

} // namespace devezarazAzive
