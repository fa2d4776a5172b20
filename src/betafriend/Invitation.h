#pragma once

#include "betafriend/Screen.h"
#include "betafriend/rules/FriendBet.h"
#include "shell/sections/Sections.h"

namespace betafriend {

/// A bet that the user has been invited into, to accept or decline.
class Invitation : public Screen {
public:
    Invitation(Clip& holder, QObject* section);

    void show(const FriendBet& bet, BetAFriendSection::Role role);

private:
    void fillTexts();
    void AcceptBetRequest();
    void onBetAccepted();
    void DeclineBetRequest();

    FriendBet m_bet;
};

} // namespace betafriend
