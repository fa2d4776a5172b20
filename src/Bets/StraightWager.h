#pragma once

#include "Bets/ZiruSportsContainer.h"

namespace sports {

/// The bet screen for straight wagers: a stake on each pick, and each one a wager of its own.
class StraightWager : public ZiruSportsContainer {
    Q_OBJECT

public:
    explicit StraightWager(const BetSetting& setting, const QString& art = "Bets/StraightWagerScreens");

    /// A stake typed anywhere empties every other field.
    bool singleOnly = false;

    /// Forgets the chosen bets and lists the lines afresh, with every amount empty.
    void cancelBets();

signals:
    /// Place Bet has made and priced the bets that getSelectedBets() gives. A listener that sets `*stopped`
    /// takes them over, and no confirmation page follows.
    void complete(bool* stopped);

protected:
    virtual bool buyBetsAvailable(const QString& sportId) const;

private:
    void InitScreens() override;
    LinesBoard::Painter painter() override;
    void PlaceBet() override;
    void onBetsDropped() override;
    int pickCount() const override;

    void fillCell(Clip& clip, BoardRow& row, Pick pick);
    void offerPoints(Clip& clip, BoardRow& row, Pick pick);
    void setStake(BoardRow& row, Pick pick, double amount);
    void fillConfirmation();
    void setConfirmable(bool confirmable);
    void sendBets();
    void forgetFirstBet();
};

} // namespace sports
