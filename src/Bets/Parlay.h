#pragma once

#include "Bets/TicketScreen.h"

namespace sports {

/// The bet screen for parlays of 2 to 15 legs. Above its leagues it lists one block for each school sport.
class Parlay : public TicketScreen {
public:
    explicit Parlay(const BetSetting& setting, QList<SportSelection> schoolSports = {},
                    const QString& art = "Bets/ParlayWagerScreen");

protected:
    void init() override;

private:
    void InitScreens() override;
    void getLinesRefresh() override;
    int pickCount() const override;

    QList<Pick> picksOf(const BoardRow& row) const override;
    Cell cellOf(const BoardRow& row, Pick pick) const override;
    std::optional<std::pair<QString, QString>> objection(qsizetype legs) const override;
    double winFor(double risk) const override;
    std::vector<ChosenBet> getUserPlayerBets() const override;

    void addSchoolBlock(const SportSelection& sport);

    QList<SportSelection> m_schoolSports;
    QList<Parlay*> m_additionalParlays;
};

} // namespace sports
