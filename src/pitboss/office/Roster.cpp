/*
 * Holds the players as the server last listed them and hands out filtered copies. A player being
 * deleted stays in m_players but is hidden through m_leaving until the server answers.
 */
#include "pitboss/office/Roster.h"

#include "shell/Call.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

namespace pitboss {

void Roster::loadPitbossPlayers(const std::function<void()>& next, bool calc)
{
    Call(this, CasinoRemoteService::PITBOSS_PLAYERS, {{"calc", calc ? "1" : ""}})
        .loading(t("app-pitboss-loading-players", "Loading Players"))
        .latest(m_loading)
        .send([this, next](const Reply& reply) {
            m_players.clear();
            std::ranges::transform(reply["players"].list(), std::back_inserter(m_players), &Player::fromJson);
            getMain().onUserDetailsReceived(reply);
            // Checked after onUserDetailsReceived(), so that next() does not run if the roster was
            // retired during that call.
            if (next && !isRetired(this))
                next();
        });
}

std::vector<Player> Roster::players(const std::function<bool(const Player&)>& test) const
{
    std::vector<Player> chosen;
    std::ranges::copy_if(m_players, std::back_inserter(chosen), [&](const Player& player) {
        return test(player) && !m_leaving.contains(player.id);
    });
    return chosen;
}

void Roster::remove(const QString& id, const std::function<void()>& onRestored)
{
    // The id stays here across a reload, so a list fetched before the deletion is confirmed does
    // not bring the player back.
    m_leaving.insert(id);
    Call(this, CasinoRemoteService::PITBOSS_DELETE, {{"id", id}})
        .onFailure([this, id, onRestored] {
            // Has to precede onRestored(), whose redraw would otherwise still leave him out.
            m_leaving.remove(id);
            onRestored();
        })
        .send([this, id](const Reply&) {
            m_leaving.remove(id);
            std::erase_if(m_players, [&](const Player& player) { return player.id == id; });
        });
}

} // namespace pitboss
