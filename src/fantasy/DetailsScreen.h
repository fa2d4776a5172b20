#pragma once

#include "fantasy/Screen.h"
#include "fantasy/rules/Results.h"

namespace fantasy {

/// One entry: its lineup and points, the prizes and the other entrants.
class DetailsScreen : public Screen {
    Q_OBJECT

public:
    DetailsScreen(Clip& holder, QObject* section);

    void renderDetails(const EntryDetails& details);
    /// Offers Edit Lineup until the contest starts. Nothing is loaded or drawn again.
    void resume() override;

signals:
    void editWanted(const fantasy::FantasyContest& contest,
                    const std::shared_ptr<fantasy::FantasyTeam>& team);

private:
    void onI18N();
    void renderPayouts();
    void checkStart();

    FantasyContest m_contest;
    std::shared_ptr<FantasyTeam> m_team;
};

} // namespace fantasy
