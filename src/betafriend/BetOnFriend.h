#pragma once

#include "betafriend/Schedules.h"

namespace betafriend {

/// Friends' public bets, on either side of which the user can place a side bet.
class BetOnFriend : public Schedule {
public:
    BetOnFriend(Clip& holder, QObject* section);

private:
    QString loadingText() const override;
    void fillRow(Clip& row, const FriendBet& bet) override;
    void onBetONFriendSelected(const FriendBet& bet, Side side, double amount);
    void createBetOn();

    /// What has been typed, by bet: a row lasts only while it is in view.
    QHash<QString, QString> m_amounts;
    /// The side bet that the user is being asked about.
    Params m_fields;
    Asked m_asked;
};

} // namespace betafriend
