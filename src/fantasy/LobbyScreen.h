#pragma once

#include "fantasy/LeagueButtons.h"
#include "fantasy/Screen.h"

namespace fantasy {

/// The contests that can be entered. Anybody may browse them.
class LobbyScreen : public Screen {
    Q_OBJECT

public:
    LobbyScreen(Clip& holder, QObject* section);

    /// Clears the filters and asks for the contests.
    void load();
    void resume() override { load(); }

signals:
    void contestChosen(const fantasy::FantasyContest& contest);

private:
    void onI18N();
    SimpleClipButton* button(const QString& name) const { return &child<SimpleClipButton>(name); }
    LobbyFilters filters() const;
    void renderLobbyList();
    void fillRow(Clip& row, const FantasyContest& contest);
    void dropStartedContests();

    LeagueButtons m_leagues;
    std::vector<FantasyContest> m_contests;
};

} // namespace fantasy
