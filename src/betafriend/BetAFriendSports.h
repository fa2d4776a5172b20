#pragma once

#include "sports/Sports.h"

namespace betafriend {

/// The game picker: the sports section, cut down to one straight bet, which it hands over unconfirmed.
class BetAFriendSports : public sports::Sports {
    Q_OBJECT

public:
    BetAFriendSports(ZiruContainer& parent, Clip& holder);

    /// Let go of the Back button, and take it again.
    void deactivate();
    void reactivate();
    /// The pick has become a bet: the lines are listed afresh, and nothing chosen is left to watch.
    void forgetPick();

signals:
    void complete(const sports::ZiruLineBet& pick);

private:
    void ReadyScreens() override;
    void setBetController(sports::ZiruSportsContainer& screen) override;
};

} // namespace betafriend
