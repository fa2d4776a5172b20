#pragma once

#include "betafriend/Screen.h"
#include "betafriend/rules/BetDraft.h"

namespace betafriend {

/// A list of friends to tick: the team-mates, the opponents or the referees.
class ChoiceScreen : public Screen {
    Q_OBJECT

public:
    struct Purpose {
        ChoiceLimits limits;
        Wording title;
        Wording limit;
    };
    static const Purpose TEAM, OPPONENTS, REFEREES;

    ChoiceScreen(Clip& holder, QObject* section, const Purpose& purpose);

    /// Lists them, with nobody ticked.
    void populateInviteFriends(Friends friends);

signals:
    /// In the order of the rows.
    void chosen(const betafriend::Friends& ticked);

private:
    void fillRow(Clip& row, int index);
    Friends ticked() const;
    void validateCanContinue();

    const ChoiceLimits m_limits;
    Friends m_friends;
    std::vector<bool> m_ticks;
};

} // namespace betafriend
