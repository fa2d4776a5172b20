#pragma once

#include "fantasy/Screen.h"
#include "fantasy/rules/PlayerFilters.h"

namespace fantasy {

/// The lineup builder: for a new entry, or for a change of one when the contest has an `entryId`.
class LineUpScreen : public Screen {
    Q_OBJECT

public:
    LineUpScreen(Clip& holder, QObject* section);

    /// The team is edited in place, so changes that were not sent stay with whoever shares it.
    void open(const FantasyContest& contest, std::shared_ptr<FantasyTeam> team);

signals:
    /// The lineup has been sent, or the contest has started.
    void finished();

private:
    void onI18N();
    void showPositionButtons();
    void loadPlayers();
    void renderPlayerList();
    void fillPlayerRow(Clip& row, const FantasyPlayer& player);
    void renderSortArrows();
    void onTeamChanged();
    void onLineUpDone();
    void send();
    void onContestStarted();

    FantasyContest m_contest;
    std::shared_ptr<FantasyTeam> m_team;
    FantasyTeam::Slots m_slots;
    /// None until they have arrived, and until then no slots are shown either.
    std::optional<std::vector<FantasyPlayer>> m_players;
    PlayerFilters m_filters;
    std::vector<const FantasyPlayer*> m_listed;
};

} // namespace fantasy
