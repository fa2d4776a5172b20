#pragma once

#include "support/app/AppDriver.h"

namespace sports {

inline const QString GAMES = "provider2/games";
inline const QString STRAIGHT = "wager/create_straight_wager";
inline const QString LEG = "wager/create_parlay";
inline const QString BEGUN = "Events you have selected have already begun";

/// A signed-in user with 10,000 chips, who knows his way around the sports section.
class Bettor : public AppDriver {
public:
    explicit Bettor(Options options = {});

    /// From the main menu to the lines of the NFL. `kind` is the button on the bet-kind menu.
    void openNfl(const QString& kind = "StraightWagerBtn");
    /// Item 0 of a school select is its placeholder.
    void choose(const QString& select, int item);
    void submitSchoolFilter(const QString& within = "PlaceBets");
    void proceed() { tap("ContinueBtn1"); }
    /// From a list with its ticks to the confirmation page.
    void stakeTicket(const QString& stake);
    /// Confirms, and expects the header and the server to agree on what is left.
    void confirmAndExpect(double chips, Purse purse = Purse::Chips);
    /// The next lines reply is the server's own for the NFL, changed.
    void changeNextLines(const std::function<void(QJsonArray& games)>& change);
};

} // namespace sports
