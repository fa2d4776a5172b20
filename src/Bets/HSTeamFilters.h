#pragma once

#include "platform/LocalStore.h"
#include "platform/Owner.h"
#include "sports/lines/rules/Leagues.h"

class Clip;
class SimpleSelect;
struct SelectItem;

namespace sports {

/// The panel that narrows a school sport down to a state, a league and perhaps a team. It remembers the
/// user's choice for each sport and kind, and offers it again on its first lists.
class HSTeamFilters : public QObject {
    Q_OBJECT

public:
    HSTeamFilters(const Clip& panel, const QString& sportId, bool highSchool, QObject* owner);

    /// Nothing while no league is chosen.
    std::optional<LeagueSelection> getDetailedSelected() const;

signals:
    /// Submit was pressed with a league chosen.
    void complete();

private:
    /// Each one narrows the one before.
    enum Level { State, League, Team };

    void populateHSStateMenus();
    void loadLeagues();
    void loadTeams();
    void fill(Level level, QList<SelectItem> items);
    void fillAndPreselect(Level level, QList<SelectItem> items);
    void onChosen(Level level);
    QString chosen(Level level) const;

    QString m_sportId;
    bool m_highSchool;
    LocalStore m_favourite;
    std::array<SimpleSelect*, 3> m_selects{};
    /// What is remembered and has not been offered yet.
    std::array<QString, 3> m_preSelect;
    std::vector<LeagueInfo> m_leagues;
    Handle m_teamsRequest;
};

} // namespace sports
