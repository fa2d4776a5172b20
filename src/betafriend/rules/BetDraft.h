#pragma once

#include "betafriend/rules/FriendBet.h"
#include "shell/ZiruFacebook.h"
#include "sports/lines/rules/ZiruLineBet.h"

namespace betafriend {

using Friends = std::vector<Friend>;

/// The ids that the server knows. A friend with a longer one is not a member of the app yet.
QStringList memberIds(const Friends& friends);
Friends without(Friends friends, const Friends& taken);

/// How many friends a choice screen lets through.
struct ChoiceLimits {
    size_t fewest;
    size_t most;
    bool needsMember = false;

    bool allow(const Friends& ticked) const;
};
inline constexpr ChoiceLimits TEAM_LIMITS{0, 4}, OPPONENT_LIMITS{1, 5, true}, REFEREE_LIMITS{1, 3};

/// What a bet is about, and on which terms.
struct Proposition {
    QString betTitle;
    QString betDescription;
    double betAmount = 0;
    int myOddValue = 0;
    int oppOddValue = 0;
    bool betPublic = false;
    /// None for a personal bet.
    std::optional<sports::ZiruLineBet> bafSelectedBet;

    static Proposition fromPick(const sports::ZiruLineBet& pick);
    Terms terms(Side side) const { return termsFor(side == Team ? myOddValue : oppOddValue, betAmount); }
};

/// The bet under construction.
struct BetDraft {
    Friends selectedTeam;
    Friends selectedFriends;
    Friends selectedRefs;
    Proposition proposition;

    /// As the confirmation shows it: the lists of names leave out the two who are pictured.
    FriendBet preview(const Friend& bettor) const;
    /// The fields of BET_CREATE. `wagerId` names the stored pick of a game-line bet.
    QJsonObject form(const QString& wagerId = {}) const;
};

} // namespace betafriend
