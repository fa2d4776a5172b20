/*
 * Turns the choices made for a new bet into a preview for the user and a set of fields for the
 * server. A game-line pick enters through fromPick(), and its presence in `bafSelectedBet` then
 * decides which kind of bet both results describe. The preview names the chosen players whether or
 * not they are members, while the form sends member ids only.
 */
#include "betafriend/rules/BetDraft.h"

#include "platform/Numbers.h"

namespace betafriend {
namespace {

constexpr qsizetype LONGEST_MEMBER_ID = 14;

QStringList namesOf(const Friends& friends)
{
    QStringList names;
    for (const Friend& person : friends)
        names.append(person.name);
    return names;
}

} // namespace

QStringList memberIds(const Friends& friends)
{
    QStringList ids;
    for (const Friend& person : friends) {
        // An id of 14 characters stays and one of 15 is dropped.
        if (person.id.size() <= LONGEST_MEMBER_ID)
            ids.append(person.id);
    }
    return ids;
}

Friends without(Friends friends, const Friends& taken)
{
    // People are matched by id alone, and those who remain keep their order.
    std::erase_if(
        friends, [&](const Friend& person) { return std::ranges::count(taken, person.id, &Friend::id) > 0; });
    return friends;
}

bool ChoiceLimits::allow(const Friends& ticked) const
{
    // Under OPPONENT_LIMITS, five friends who all have long ids are refused, because none of them
    // is a member.
    return ticked.size() >= fewest && ticked.size() <= most && !(needsMember && memberIds(ticked).isEmpty());
}

Proposition Proposition::fromPick(const sports::ZiruLineBet& pick)
{
    const auto [home, away] = pick.getSides();
    // The description puts the home side first with " vs " between the two, which is the form that
    // assignLines() splits again.
    return {.betTitle = pick.LeagueName + ' ' + pick.SportName,
            .betDescription = home + " vs " + away,
            .betAmount = double(pick.getBetAmount()),
            .myOddValue = int(toInteger(pick.oddsValue())),
            .oppOddValue = int(toInteger(pick.oppValue())),
            .bafSelectedBet = pick};
}

FriendBet BetDraft::preview(const Friend& bettor) const
{
    const auto side = [this](Side which, const Friend& leader, const QStringList& others, int odds) {
        return BetSide{leader.name,           leader.photo, others,
                       QString::number(odds), {},           proposition.terms(which)};
    };
    // At least one opponent must have been chosen, since at(0) throws on an empty list. mid(1)
    // then keeps that leader out of the names beside the picture.
    FriendBet bet{.personal = !proposition.bafSelectedBet,
                  .title = proposition.betTitle,
                  .description = proposition.betDescription,
                  .sides = {side(Team, bettor, namesOf(selectedTeam), proposition.myOddValue),
                            side(Opponent, selectedFriends.at(0), namesOf(selectedFriends).mid(1),
                                 proposition.oppOddValue)}};
    if (!bet.personal)
        bet.assignLines(proposition.bafSelectedBet->getSide() == "HOME");
    return bet;
}

QJsonObject BetDraft::form(const QString& wagerId) const
{
    QJsonObject fields{{"team_ids", memberIds(selectedTeam).join(',')},
                       {"friend_ids", memberIds(selectedFriends).join(',')},
                       {"odd1", proposition.myOddValue},
                       {"odd2", proposition.oppOddValue},
                       {"type", proposition.bafSelectedBet ? "sports" : "personal"},
                       {"title", proposition.betTitle},
                       {"description", proposition.betDescription},
                       {"amount", proposition.betAmount},
                       {"public", int(proposition.betPublic)}};
    // Only a personal bet sends referees; a game-line bet names its stored pick instead.
    if (proposition.bafSelectedBet)
        fields["wager_id"] = wagerId;
    else
        fields["ref_ids"] = memberIds(selectedRefs).join(',');
    return fields;
}

} // namespace betafriend
