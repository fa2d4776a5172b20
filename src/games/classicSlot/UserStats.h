#pragma once

#include "games/classicSlot/rules/Configurations.h"

namespace classicSlot {

/// What the module keeps from one showing to the next, for as long as the app runs.
class UserStats {
public:
    static UserStats& getInstance()
    {
        static UserStats instance;
        return instance;
    }
    UserStats(const UserStats&) = delete;

    double balance = 0;
    int bet = BET_VALUES.front();
    /// Of the last spin.
    int win = 0;
    /// Governs effects and music together.
    bool soundsOn = true;

private:
    UserStats() = default;
};

} // namespace classicSlot
