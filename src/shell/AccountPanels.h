#pragma once

/// What the shell knows of the account panels. Each operation asks the server, and then shows its panel.
class AccountPanels {
public:
    virtual ~AccountPanels() = default;

    virtual void loadPendingWagers() = 0;
    /// For this week.
    virtual void loadDailyFigures() = 0;
    /// On the Sports tab.
    virtual void loadAccountHistory() = 0;
};
