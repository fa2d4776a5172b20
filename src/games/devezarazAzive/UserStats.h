#pragma once

#include "games/devezarazAzive/rules/Configurations.h"

namespace devezarazAzive {

/// The stake, and what the module keeps from one showing to the next for as long as the app runs.
class UserStats {
public:
    static UserStats& getInstance()
    {
        static UserStats instance;
        return instance;
    }
    UserStats(const UserStats&) = delete;

    int totalBet() const { return lines * betPerLine; }

    /// A new showing keeps only the balance and the sound switch.
    void startShowing()
    {
        lines = LINE_COUNT;
        betPerLine = BET_PER_LINE_VALUES.front();
        adjustingPaylines = showingAllWinnerLines = false;
    }

    double balance = 0;
    int lines = LINE_COUNT;
    int betPerLine = BET_PER_LINE_VALUES.front();
    /// The number of lines was changed since the last spin.
    bool adjustingPaylines = false;
    bool showingAllWinnerLines = false;
    /// Governs the effects; the music has a switch of its own.
    bool soundsOn = true;

private:
    UserStats() = default;
};

} // namespace devezarazAzive
