/*
 * Picks the account that a request plays from or reports on. Without a room, a stake comes from
 * the user's own chips or tournament purse, and no rights or limits are checked here. With a room,
 * membership, rights and limits must pass in that order before the member's account is returned.
 * No chips move here.
 */
#include "server/wagers/Funding.h"

#include "server/core/Calendar.h"
#include "server/rooms/Members.h"

namespace server {
namespace {

bool hasRights(const Member& member, const Stake& stake)
{
    // A high-school game needs its own right on top of the sports right, and parlays and teasers
    // build on the result.
    const bool sports = member.may(Right::Sports) && (!stake.school || member.may(Right::HighSchools));
    switch (stake.play) {
    case Play::Straight: return sports;
    case Play::Parlay: return sports && member.may(Right::Parlays);
    case Play::Teaser: return sports && member.may(Right::Teasers);
    case Play::Horses: return member.may(Right::Horses);
    case Play::Casino: return member.may(Right::Casino);
    }
    return false;
}

void checkLimits(Context& context, const Member& member, Money risk)
{
    if (risk > member.effectiveGameLimit())
        throw Refusal("Your limit for one wager is " + member.effectiveGameLimit().text(), Code::Forbidden);
    // With a week limit of 1,000, a week result of -300 leaves 700 to risk and one of +200 allows
    // 1,200. A zero risk passes even when nothing is left, as the casino needs.
    if (risk > Money() && risk > member.effectiveWeekLimit() + weekResult(context, member))
        throw Refusal("This would pass your week limit of " + member.effectiveWeekLimit().text(),
                      Code::NotEnoughChips);
}

} // namespace

Mode modeOf(const Call& call)
{
    // The bounds 0 to 2 match the values of Mode, so a new mode needs a wider range here.
    return call.form.has("tmode") ? Mode(call.form.integer("tmode", 0, 2)) : Mode::Sports;
}

Id roomOf(Call& call)
{
    if (!call.form.has("room_id"))
        return 0;
    // A shaded line must never be played for anything but the room's own chips.
    require(modeOf(call) == Mode::Sports, "Tournaments and friend bets are not played in a room");
    return playingMember(call, call.form.id("room_id")).room;
}

Account reportAccount(Call& call)
{
    const Id user = call.user().id;
    const Id player = call.form.optionalInteger("id").value_or(user);
    const Id room = call.form.optionalInteger("room_id").value_or(0);
    // A room's id is its owner's user id, so `room == user` means the owner is asking. The player
    // must also be found in that room.
    const bool allowed =
        room ? (player == user || room == user) && findMember(call, room, player) : player == user;
    require(allowed, "These figures are not yours to see", Code::Forbidden);
    return {player, room ? Purse::Room : Purse::Chips, room};
}

Account fundingAccount(Call& call, const Stake& stake)
{
    const Id user = call.user().id;
    const Id room = roomOf(call);
    if (!room)
        return {user, modeOf(call) == Mode::Tournament ? Purse::Tournament : Purse::Chips};

    const Member member = playingMember(call, room);
    require(hasRights(member, stake), "Your Pitboss does not allow you this kind of play",
            Code::RightWithdrawn);
    checkLimits(call, member, stake.risk);
    return member.account();
}

QJsonObject accountDetails(Call& call, const Account& account)
{
    QJsonObject player{{"id", idText(account.user)}, {"chips", balance(call, account).chips()}};
    if (const std::optional<Member> member = findMember(call, account.room, account.user)) {
        // The index is cast to a Right, so `rightFields` must keep the order of that enum.
        for (size_t right = 0; right < rightFields.size(); ++right)
            player[rightFields[right]] = int(member->may(Right(right)));
        player["game_limit"] = member->effectiveGameLimit().chips();
        player["week_limit"] = member->effectiveWeekLimit().chips();
        player["secondsLeft"] = qint64((weekStart(call.now, 1) - call.now).count());
    }
    return player;
}

} // namespace server
