/*
 * Adapts the casino to a room, where Back closes a game at once and accepted reports refresh the
 * player's standing.
 */
#include "casino/PitbossCasino.h"

#include "shell/ZiruMain.h"

namespace casino {

PitbossCasino::PitbossCasino(ZiruContainer& roomView, Clip& holder, QStringList gameUrls)
    : Casino(roomView, holder, std::move(gameUrls))
{
}

void PitbossCasino::GotoPreviousScreen()
{
    // Tested before the base class can look at the busy state, so an open game closes without a
    // warning.
    if (hasGame())
        clearAll();
    else
        Casino::GotoPreviousScreen();
}

void PitbossCasino::onUpdated(const Reply& reply, const Report& report)
{
    UserInfo& user = getMain().getUser();
    const Json player = reply["player"];
    // Replies may come out of order. If report 2 is answered before report 1, the late answer is
    // skipped here and cannot bring back older rights.
    if (player.isMap() && user.casino && user.casino->id == report.roomId && report.number > m_lastAnswered) {
        m_lastAnswered = report.number;
        user.casino->readRights(player);
        // The purse already holds any later change, of which this reply knows nothing.
        if (report.number == reportsSent())
            user.chipsPitboss = player["chips"].numberOr(user.chipsPitboss);
    }
    Casino::onUpdated(reply, report);
}

} // namespace casino
