#pragma once

#include "Utils/Json.h"
#include "platform/Owner.h"

/// The professional leagues, loaded once for each language.
class LeagueCache : public QObject {
public:
    bool loaded() const { return m_proLeagues.exists(); }
    /// The sports by id, each with its labels, flags and leagues.
    const Json& proLeagues() const { return m_proLeagues; }
    /// Division names by league id.
    const Json& divLeagues() const { return m_divLeagues; }
    const Json& tournaments() const { return m_tournaments; }

    /// Loads the leagues behind the overlay. Everyone who is waiting is told; after a failure, nobody.
    void getKnownProSports(Owner owner, std::function<void()> callback);
    void clear();

private:
    Json m_proLeagues;
    Json m_divLeagues;
    Json m_tournaments;
    std::vector<std::pair<Owner, std::function<void()>>> m_waiting;
    Handle m_request;
};
