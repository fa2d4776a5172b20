#pragma once

#include "Utils/Json.h"
#include "betafriend/rules/Odds.h"

#include <QStringList>

#include <array>
#include <optional>

namespace betafriend {

/// The bettor's side stands on the left and is numbered 0 in the art.
enum Side { Team = 0, Opponent = 1 };
inline constexpr std::array BOTH_SIDES{Team, Opponent};

/// "team" or "opponent"
QString sideCode(Side side);

struct BetSide {
    /// Of the bettor, or of the first opponent.
    QString name;
    QString photo;
    QStringList names;
    /// As sent.
    QString odds;
    /// In a game-line bet: "Otters -3.5 -110".
    QString line;
    Terms terms;
};

/// One bet between friends, as the server describes it to this user.
struct FriendBet {
    QString eventId;
    bool personal = true;
    QString title;
    QString description;
    QString refName;
    std::array<BetSide, 2> sides;
    /// Whose stake the user must cover to accept. For a referee too it is the opponents'.
    Side userSide = Opponent;
    std::optional<Side> winner;
    QString completeTime;

    static FriendBet fromJson(const Json& record);
    /// Shares a game-line bet's description, home side first, between the sides.
    void assignLines(bool bettorIsHome);
    Terms sideBetTerms(Side side, double amount) const;
};

} // namespace betafriend
