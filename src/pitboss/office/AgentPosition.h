#pragma once

#include "pitboss/office/BackOffice.h"
#include "pitboss/rules/Positions.h"

namespace pitboss {

/// What the room's players have on each side of each game, and the wagers behind any one amount.
class AgentPosition : public OfficeScreen {
public:
    AgentPosition(Clip& holder, BackOffice& office);

    void open() override;

private:
    void loadAgentPositionData(const QString& days);
    void renderAgentData();
    void fillGame(Clip& row, const PositionRow& game);
    void LoadAgentGameBetDetails(const QString& eventId, const Spot& spot);

    Json m_games;
    /// The span that the games were loaded for: "0" today, "1" yesterday, "7" this week.
    QString m_days;
};

} // namespace pitboss
