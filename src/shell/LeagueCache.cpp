/*
 * Loads the league tables in one request and tells everyone who asked for them meanwhile.
 */
#include "shell/LeagueCache.h"

#include "shell/Call.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

void LeagueCache::getKnownProSports(Owner owner, std::function<void()> callback)
{
    m_waiting.emplace_back(std::move(owner), std::move(callback));
    Call(this, CasinoRemoteService::PROVIDER2_PRO, {{"into", getMain().locale()}})
        .loading(t("app-message-loading-data", "Loading Data"))
        .latest(m_request)
        .onFailure([this] { m_waiting.clear(); })
        .send([this](const Reply& reply) {
            m_proLeagues = reply["config"];
            m_divLeagues = reply["divs"];
            m_tournaments = reply["tournaments"];
            // The list is emptied before anyone is told, so a callback that asks again joins a new
            // list and does not disturb this loop. Each owner is checked at its turn, since an
            // earlier callback may have ended it.
            for (const auto& [waiter, tell] : std::exchange(m_waiting, {})) {
                if (waiter.alive())
                    tell();
            }
        });
}

void LeagueCache::clear()
{
    m_proLeagues = m_divLeagues = m_tournaments = {};
}
