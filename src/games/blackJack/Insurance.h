#pragma once

#include "games/blackJack/Seats.h"

namespace blackjack {

/// Under a dealer's ace, offers each hand insurance, or even money if it is a blackjack.
class Insurance : public QObject {
public:
    /// Starts with the first hand. `onAnswered` runs when every hand has answered.
    Insurance(QObject& owner, kit::CardTable& table, Round& round, Seats& seats,
              std::function<void()> onAnswered);

private:
    void activateNextHandForInsurance();
    void setInsuranceButtonsForCurrentHand();

    void onYesBtnClicked();
    void onYesToAllBtnClicked();
    void onNoToAllBtnClicked();

    void insureActiveHand();
    void insureFollowingHands();
    void closeOffer();
    void moveOn();
    void finish();

    kit::CardTable& m_table;
    Round& m_round;
    Seats& m_seats;
    Clip& m_marker;
    std::function<void()> m_onAnswered;
};

} // namespace blackjack
