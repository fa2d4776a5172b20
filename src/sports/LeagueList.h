#pragma once

#include "sports/lines/rules/Leagues.h"

#include <QObject>

class Clip;

namespace sports {

/// The leagues and school sports of what was chosen before, to be ticked.
class LeagueList : public QObject {
    Q_OBJECT

public:
    LeagueList(Clip& page, Json config, QObject* owner);

    /// `entries` are sport ids and school groups. A teaser's list ends in the two school buttons.
    void populateLeagueSelection(const QStringList& entries, bool teaser);
    QList<LeagueSelection> tickedLeagues() const;
    QList<SportSelection> tickedSchoolSports() const;

signals:
    void submitted();
    void internationalChosen(const QString& sportId);
    void schoolTeaserChosen(bool highSchool);

private:
    struct Entry {
        enum class Kind { League, SchoolSport, International, SchoolTeaser };

        Kind kind;
        QString sportId;
        LeagueInfo league;
        bool highSchool = false;
        bool ticked = false;
    };

    void addSport(const QString& sportId, bool alone);
    void addTile(Clip& line, int column, int index);
    void makeTickable(Clip& tile, const QString& groupName, int index);

    Clip& m_page;
    Json m_config;
    std::vector<Entry> m_entries;
};

} // namespace sports
