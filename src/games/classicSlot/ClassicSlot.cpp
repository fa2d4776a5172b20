/*
 * Connects the slot machine's parts, which mostly talk through signals. The spin cycle leads: its
 * signals start and stop the reels, show the winning lines and pass chip changes and the game's
 * state on to the outside. The reels report back when the last one is stopping and when all have
 * stopped, which lets the cycle go on.
 */
#include "games/classicSlot/ClassicSlot.h"

#include "games/kit/Motion.h"
#include "games/kit/rules/ArtLists.h"
#include "platform/Platform.h"
#include "platform/Tween.h"

namespace classicSlot {

ClassicSlot::ClassicSlot(Clip& root)
    : GameObject(root, "classicSlot/ClassicSlot")
    , m_sounds(*this)
    , m_cycle(Platform::current().random(), m_sounds, this)
    , m_reels(child("reels"), generateSymbols(Platform::current().random()), m_sounds, this)
    , m_paylines(child("paylines"), m_reels)
    , m_controllers(child("controllers"), m_cycle, m_sounds, this)
    , m_paytable(child("paytable"), child("dimLayer"), m_sounds)
{
    child("cabinet").setProperty("payouts", kit::artList(SYMBOL_PAYOUTS));
    child("helpBtn").onClick(this, [this] { m_paytable.show(); });

    on(&m_cycle, &SpinCycle::chipsChanged, this, [this](double change) { sendUpdate(change); });
    on(&m_cycle, &SpinCycle::underWayChanged, this, [this](bool underWay) { sendGameplayState(underWay); });
    on(&m_cycle, &SpinCycle::spinStarted, this, [this](const Draw& draw) {
        // The last spin's winning lines must go before the reels move away from the symbols they
        // mark.
        m_paylines.hideAllLines();
        m_reels.spin(draw);
        pullLever();
    });
    // A forced stop takes the same path as an ordinary one; the flag adds the flash and is passed
    // on to the reels.
    on(&m_cycle, &SpinCycle::stopOrdered, this, [this](bool forced) {
        if (forced)
            highlightForcedStop();
        m_reels.stopReels(forced);
    });
    on(&m_cycle, &SpinCycle::linesWon, this,
       [this](const std::vector<LineWin>& wins) { m_paylines.showAllWinnerLines(wins); });
    on(&m_reels, &Reels::lastReelIsStopping, this, [this] { m_cycle.onLastReelIsStopping(); });
    on(&m_reels, &Reels::reelsStopped, this, [this] { m_cycle.onReelsStopped(); });
}

void ClassicSlot::highlightForcedStop()
{
    Clip& highlight = child("forcedStopBg");
    kit::fade(highlight, 0.6, 80ms).then(this, [&highlight] { kit::fade(highlight, 0, 200ms); });
}

// Down with the reels' wind-up, held a moment, and back up with a little bounce.
void ClassicSlot::pullLever()
{
    Clip& lever = child("lever");
    Tween::to(lever, 150ms, {{"pull", 1}}).ease(QEasingCurve::InQuad).then(this, [&lever] {
        // OutBack overshoots its target, so `pull` goes a little below 0 before it settles. With
        // the hold, the whole movement takes 900 ms.
        Tween::to(lever, 600ms, {{"pull", 0}}).ease(QEasingCurve::OutBack).delay(150ms);
    });
}

} // namespace classicSlot
