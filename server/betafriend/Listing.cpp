/*
 * Turns stored bets into the JSON records that the app shows: one bet by its id, the caller's
 * schedule as a player or as a referee, and the public bets that are open to his side bets. The
 * handlers select their bets and pass them through betRecord, which adapts a record to the
 * request, as the photo addresses and the viewer's camp depend on it. Asking for the side bet list
 * can also write, because it first tops up the bets between house users.
 */
#include "server/betafriend/Listing.h"

#include "server/betafriend/Settling.h"
#include "server/core/Calendar.h"

namespace server::betafriend {
namespace {

/// Once a bet is decided, those who never answered had no part in it.
std::vector<User> usersIn(const Bet& bet, Role role)
{
    std::vector<User> users;
    for (const Participant& one : bet.remaining(role)) {
        // Until the decision, somebody who has yet to answer is listed as well; afterwards only
        // those who accepted are.
        if (bet.status != BetStatus::Decided || one.answer == Answer::Accepted)
            users.push_back(one.user);
    }
    return users;
}

QStringList namesIn(const Bet& bet, Role role)
{
    QStringList names;
    for (const User& user : usersIn(bet, role))
        names.append(user.name);
    return names;
}

User firstOpponent(const Bet& bet)
{
    // If usersIn leaves no opponent, for instance because the only one never answered a bet that
    // is now decided, the first participant invited as an opponent stands in, so that the record
    // still has a name and a photo. The bet must therefore have at least one participant in that
    // role.
    const std::vector<User> opponents = usersIn(bet, Role::Opponent);
    return opponents.empty() ? std::ranges::find(bet.participants, Role::Opponent, &Participant::role)->user
                             : opponents.front();
}

QJsonObject scheduleOf(Call& call, const std::vector<Bet>& bets)
{
    return {{"schedule", toJsonArray(bets, [&](const Bet& bet) { return betRecord(call, bet); })}};
}

QJsonObject oneBet(Call& call)
{
    const Bet bet = getBet(call, call.form.id("id"));
    // The participants come with the bet, so it has to be loaded before this can be checked.
    require(bet.participant(call.user().id), "You have not been invited to this bet", Code::Forbidden);
    return {{"bet", betRecord(call, bet)}};
}

/// Undecided bets come first. A referee has nothing to do with one that is only offered.
QJsonObject schedule(Call& call, bool asReferee)
{
    // `(role = ?) = ?` compares a truth value with asReferee: true keeps the referee's rows, false
    // keeps the rows of all other roles. BETWEEN relies on the numbers of Offered, Active and
    // Decided rising in that order. `status = ?` gives 0 for undecided bets and 1 for decided
    // ones, which puts the undecided first, and the limit then cuts off the oldest decided bets
    // before anything else.
    return scheduleOf(call, selectBets(call,
                                       "SELECT id FROM bet_participants JOIN bets ON id = bet_id "
                                       "WHERE user_id = ? AND answer = ? AND (role = ?) = ? "
                                       "AND status BETWEEN ? AND ? ORDER BY status = ?, id DESC LIMIT 100",
                                       {call.user().id, Answer::Accepted, Role::Referee, asReferee,
                                        asReferee ? BetStatus::Active : BetStatus::Offered,
                                        BetStatus::Decided, BetStatus::Decided}));
}

QJsonObject sideBetList(Call& call)
{
    // Comes before the query, so that bets created here are already in this reply.
    replenishHouseBets(call);
    std::vector<Bet> bets = selectBets(
        call, "SELECT id FROM bets WHERE public AND status = ? ORDER BY id DESC", {BetStatus::Active});
    std::erase_if(bets, [&](const Bet& bet) { return !takesSideBetsFrom(call, bet, call.user().id); });
    // false sorts before true, so bets offered by people precede those of house users. The sort
    // must be stable to keep the newest first within both groups.
    std::ranges::stable_sort(bets, {}, [](const Bet& bet) { return bet.bettor().house; });
    return scheduleOf(call, bets);
}

} // namespace

QJsonObject betRecord(Call& call, const Bet& bet)
{
    const User opponent = firstOpponent(bet);
    const Terms team = bet.terms(Camp::Team);
    const Terms opponents = bet.terms(Camp::Opponents);
    const bool decided = bet.status == BetStatus::Decided;
    // Keys ending in 1 describe the bettor's camp and those ending in 2 the opponents'. The winner
    // and the closing time stay empty until the bet is decided.
    QJsonObject record{
        {"event_id", idText(bet.id)},
        {"type", bet.pickWager ? "sports" : "personal"},
        {"title", bet.title},
        {"description", bet.description},
        {"bettor_name", bet.bettor().name},
        {"bettor_photo", call.photo(bet.bettor().id)},
        {"bettee_name", opponent.name},
        {"bettee_photo", call.photo(opponent.id)},
        {"odd1", bet.teamOdds},
        {"odd2", bet.opponentOdds},
        {"wside", ""},
        {"risk1", team.risk.chips()},
        {"to_win1", team.toWin.chips()},
        {"risk2", opponents.risk.chips()},
        {"to_win2", opponents.toWin.chips()},
        {"team1", QJsonArray::fromStringList(namesIn(bet, Role::Bettor) + namesIn(bet, Role::TeamMate))},
        {"team2", QJsonArray::fromStringList(namesIn(bet, Role::Opponent))},
        {"winner", decided ? campCode(bet.winner) : ""},
        {"complete_time", decided ? displayTime(bet.closedAt) : ""}};

    // A bet on a game is graded from its result, so it shows the chosen side; a personal bet names
    // its referees instead.
    if (const std::optional<Pick> pick = pickOf(call, bet))
        record["wside"] = sideCode(pick->side);
    else
        record["ref_name"] = namesIn(bet, Role::Referee).join(", ");
    // "side" is left out for a viewer who has no part in the bet or belongs to neither camp.
    if (const Participant* viewer = bet.participant(call.user().id); viewer && viewer->camp())
        record["side"] = campCode(*viewer->camp());
    return record;
}

bool takesSideBetsFrom(Context& context, const Bet& bet, Id user)
{
    const Participant* own = bet.participant(user);
    const auto isFriendInPlay = [&](const Participant& one) {
        return one.camp() && one.answer == Answer::Accepted && areFriends(context, user, one.user.id);
    };
    // Someone who declined may bet from the side, but an invitee who has yet to answer may not, as
    // he could still join. A friend counts only if he accepted and plays in a camp. The friendship
    // lookups come last, so they are skipped when the bet itself rules the user out.
    return bet.isPublic && bet.status == BetStatus::Active && (!own || own->answer == Answer::Declined) &&
           std::ranges::any_of(bet.participants, isFriendInPlay);
}

void addListing(Registry& registry)
{
    registry.get("bet/get", oneBet);
    registry.get("bet/schedule", [](Call& call) { return schedule(call, false); });
    registry.get("bet/refschedule", [](Call& call) { return schedule(call, true); });
    registry.get("bet/onafriendlist", sideBetList);
}

} // namespace server::betafriend
