#pragma once

#include "Utils/SimpleClipButton.h"
#include "fantasy/rules/FantasyContest.h"

namespace fantasy {

/// Makes the buttons one group, and runs `onClick` after each click has had its effect on them.
void wireGroup(const SimpleClipButton::Group& buttons, bool allowsNone, Owner owner,
               const std::function<void()>& onClick = {});

/// The thirteen sport buttons of a screen.
class LeagueButtons {
public:
    LeagueButtons(const Clip& screen, bool allowsNone, const QObject* owner,
                  const std::function<void()>& onClick);

    /// Null when none is.
    const LeagueEntry* selected() const;
    void deselect();

private:
    SimpleClipButton::Group m_buttons;
};

/// Puts the icon of the contest's league into `zone`. Null for a league that has none.
Clip* getLeagueIcon(const FantasyContest& contest, Clip& zone);

} // namespace fantasy
