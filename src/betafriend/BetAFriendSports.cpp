/*
 * Narrows the sports section to a single straight bet. ReadyScreens() opens that bet screen at
 * once, setBetController() hooks its completion, and the picked line leaves through complete().
 */
#include "betafriend/BetAFriendSports.h"

#include "Bets/StraightWager.h"

namespace betafriend {

BetAFriendSports::BetAFriendSports(ZiruContainer& parent, Clip& holder)
    : Sports(parent, holder, MODE_BETAFRIEND)
{
}

void BetAFriendSports::ReadyScreens()
{
    Sports::ReadyScreens();
    doSelectBet(sports::BetKind::Straight);
    // Back must never lead to the menu of bet kinds.
    screens().restartAt(getScreenIndex(currentScreen()));
}

void BetAFriendSports::setBetController(sports::ZiruSportsContainer& screen)
{
    Sports::setBetController(screen);
    auto& wager = dynamic_cast<sports::StraightWager&>(screen);
    wager.singleOnly = true;
    // The handler raises the stopped flag and passes on the last selected bet. back() needs a
    // non-empty list, so a line must be selected before this signal fires.
    on(&wager, &sports::StraightWager::complete, this, [this, &wager](bool* stopped) {
        *stopped = true;
        emit complete(wager.getSelectedBets().back());
    });
}

void BetAFriendSports::deactivate()
{
    if (sports::ZiruSportsContainer* screen = betController())
        screen->deactivate();
}

void BetAFriendSports::forgetPick()
{
    if (auto* wager = dynamic_cast<sports::StraightWager*>(betController()))
        wager->cancelBets();
}

void BetAFriendSports::reactivate()
{
    // With no bet screen to take Back again, the section takes the button itself.
    if (sports::ZiruSportsContainer* screen = betController())
        screen->reactivate();
    else
        ActivatePrevButton();
}

} // namespace betafriend
