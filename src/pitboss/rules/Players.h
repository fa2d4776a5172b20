#pragma once

#include "Utils/UserInfo.h"

#include <array>

namespace pitboss {

using Packages = QList<ZiruTokenData>;
/// Null when there is none.
const ZiruTokenData* findPackage(const Packages& packages, const QString& id);

/// The seven permissions as the server names them.
inline constexpr std::array RIGHT_FIELDS{"can_sports",  "can_casino",  "can_horses", "can_parlays",
                                         "can_teasers", "can_futures", "can_hs"};
using Rights = std::array<bool, RIGHT_FIELDS.size()>;

/// Somebody who has been invited to the owner's room.
struct Player {
    QString id;
    QString name;
    QString photo;
    bool accepted = false;
    bool declined = false;
    bool deleted = false;
    /// The current package is in force.
    bool active = false;
    /// The ids of the current package and of next week's. Empty for none.
    QString token;
    QString next;
    double gameLimit = 0;
    double weekLimit = 0;
    double weekTotal = 0;
    Rights rights{};

    static Player fromJson(const Json& entry);

    bool isMember() const { return accepted && !deleted; }
    bool isPending() const { return !accepted && !deleted && !declined; }
    bool isListed() const { return !deleted; }
    /// Empty unless a known package is in force.
    QString packageName(const Packages& packages) const;
};

/// The `data` that gives each of the players his `next` package.
QString packagesPayload(const std::vector<Player>& players);

} // namespace pitboss
