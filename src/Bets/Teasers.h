#pragma once

#include "Bets/TicketScreen.h"

namespace sports {

/// The bet screen for teasers: as many spreads and totals as the type demands, each moved by its points.
class Teasers : public TicketScreen {
public:
    Teasers(const BetSetting& setting, TeaserType type, const QString& art = "Bets/TeaserWagerScreen");

private:
    void InitScreens() override;
    QString title() const override;

    QList<Pick> picksOf(const BoardRow& row) const override;
    Cell cellOf(const BoardRow& row, Pick pick) const override;
    std::optional<std::pair<QString, QString>> objection(qsizetype legs) const override;
    double winFor(double risk) const override { return m_type.win(risk); }
    std::vector<ChosenBet> getUserPlayerBets() const override;

    TeaserType m_type;
};

} // namespace sports
