#pragma once

#include "platform/View.h"

class Json;

/// Greets the first visit of a day. The server has already paid the bonus, but leaves it out of the balance
/// in the reply that announces it, so that the user sees it arrive when he collects.
class DailyBonus : public QObject {
public:
    DailyBonus();

private:
    void onUserDetails(const Json& reply);
    void showDailyBonus(const Json& collected);
    void collect();

    /// What the game purse still lacks.
    double m_amount = 0;
    Lazy<View> m_dialog;
};
