#pragma once

#include "Panels/AccountPanel.h"

namespace panels {

/// The graded wagers, on a tab for each kind of play.
class ZiruEventHistory : public AccountPanel {
public:
    explicit ZiruEventHistory(QObject* owner);

    struct Tab {
        const char* button;
        const char* type;
    };
    static constexpr Tab SPORTS{"SportsTabBtn", "sports"};
    static constexpr Tab TOURNAMENT{"TournamentTabBtn", "tournament"};
    static constexpr Tab FANTASY{"FantasyTabBtn", "fantasy"};

    void loadAccountHistory(Tab tab = SPORTS);
};

} // namespace panels
