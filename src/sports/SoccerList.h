#pragma once

#include "platform/Owner.h"
#include "sports/lines/rules/Leagues.h"

#include <set>

class Clip;

namespace sports {

/// The soccer leagues, or another sport's international ones, as the server lists them on each visit.
class SoccerList : public QObject {
    Q_OBJECT

public:
    SoccerList(Clip& page, QObject* owner);

    /// `wantedLeague` is announced by itself if the list turns out to have it.
    void load(const QString& sportId, const QString& wantedLeague = {});

signals:
    void submitted(const QList<LeagueSelection>& leagues);
    void wantedLeagueFound(const LeagueSelection& league);

private:
    void show(std::vector<LeagueInfo> leagues);
    void fillRow(Clip& row, int index);
    void submit();

    Clip& m_page;
    QString m_sportId;
    std::vector<LeagueInfo> m_leagues;
    std::set<int> m_selected;
    Handle m_request;
};

} // namespace sports
