#pragma once

#include "server/accounts/TokenPackages.h"
#include "server/core/Call.h"
#include "server/core/Ledger.h"

namespace server {

// A room has its owner's id. Each week a member's purse in it is filled to his week limit, for which the
// owner pays the tokens of the member's package.

struct Room {
    Id id;
    QString name;
};

std::optional<Room> findRoom(Context& context, Id id);
/// The caller's room. Refuses a caller who owns none, which is all that keeps the back office private.
Room ownRoom(Call& call);

enum class Standing { Invited = 0, Accepted = 1, Declined = 2, Deleted = 3 };

/// Each is a bit of Member::rights.
enum class Right {
    Sports = 0,
    Casino = 1,
    Horses = 2,
    Parlays = 3,
    Teasers = 4,
    Futures = 5,
    HighSchools = 6
};
/// The field of each Right, in order.
inline constexpr std::array rightFields{"can_sports",  "can_casino",  "can_horses", "can_parlays",
                                        "can_teasers", "can_futures", "can_hs"};

/// The codes of Topic::Pitboss.
enum class RoomNews {
    Invited = 1,
    Accepted,
    Declined,
    Deleted,
    Figures,
    Suspended,
    WagerDeleted,
    NoTokens,
    LowTokens
};

struct Member {
    Id room = 0;
    Id user = 0;
    Standing standing = Standing::Invited;
    Id package = 0;  ///< The one paid for this week. Without one he is suspended.
    Id next = 0;     ///< The one to pay for next.
    Money gameLimit; ///< 0 leaves it to the package.
    Money weekLimit;
    int rights = (1 << rightFields.size()) - 1;
    Instant invitedAt;

    bool active() const { return package != 0; }
    bool may(Right right) const { return rights >> int(right) & 1; }
    Account account() const { return {user, Purse::Room, room}; }
    /// The limits in force. For a player without any they are very large, since the app takes 0 at its word.
    Money effectiveGameLimit() const;
    Money effectiveWeekLimit() const;
};

/// Null if there is none.
const TokenPackage* findPackage(Id id);

Member toMember(const Row& row);
std::optional<Member> findMember(Context& context, Id room, Id user);
/// Everybody who was ever invited, in the order of their names.
std::vector<Member> membersOf(Context& context, Id room);
void saveMember(Context& context, const Member& member);
/// The caller as a member who may play in the room just now. Refuses anybody else.
Member playingMember(Call& call, Id room);

/// What the member has won or lost this week, counting his open stakes as lost.
Money weekResult(Context& context, const Member& member);
/// Sets the member's purse to his week limit plus the week's result.
void fillPurse(Context& context, const Member& member, EntryKind kind, Instant at);
/// Pays for an accepted member's next package and puts it in force. False if there is none, or too few
/// tokens.
bool activate(Context& context, Member& member, EntryKind fill = EntryKind::Grant);

void tell(Context& context, Id user, RoomNews news, const Member& about, const QString& message);

} // namespace server
