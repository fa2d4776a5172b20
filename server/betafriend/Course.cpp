/*
 * Carries a bet from its offer to its end, moving the stakes and telling those involved. offerBet
 * stores the bet, takes the bettor's stake and sends the invitations. Each answer passes through
 * answerInvitation, after which reviewOffer calls an offered bet off, activates it or leaves it
 * waiting. An open bet ends through decide, which pays the winners, or callOff, which returns the
 * stakes; both close the bet first. The functions that change a Bet also save it, so the caller's
 * copy and the database move together.
 */
#include "server/betafriend/Course.h"

#include "server/core/Refusal.h"

namespace server::betafriend {
namespace {

constexpr Seconds offerLifetime = std::chrono::days(7);
// These two become the type of the placed wagers, and decide tells side bets from the players' own
// stakes by it.
constexpr const char* playerStake = "Bet A Friend";
constexpr const char* sideStake = "Bet On A Friend";

/// The codes of Topic::BetAFriend.
enum class News {
    // The numbers are stored with the notifications, and withdrawRequests finds rows by them.
    // Renumbering would cut it off from the rows already stored.
    BetRequest = 1,
    RefRequest = 2,
    BetDeclined = 3,
    RefDeclined = 4,
    Declined = 5, ///< So many have declined that the bet is off.
    BetAccepted = 6,
    RefAccepted = 7,
    Active = 8,
    Score = 9, ///< A referee is asked for the winner.
    Win = 10,
    Lose = 11,
    Counter = 12, ///< Somebody has placed a side bet on the other side.
    TeamRequest = 13,
    TeamAccepted = 14,
    TeamDeclined = 15,
    Cancelled = 16,
};

/// How an invitation to a role, and the answers to it, are announced.
struct Invitation {
    News request, accepted, declined;
    const char* purpose;
};

Invitation invitationTo(Role role)
{
    switch (role) {
    case Role::TeamMate:
        return {News::TeamRequest, News::TeamAccepted, News::TeamDeclined, "to join the team in"};
    case Role::Referee: return {News::RefRequest, News::RefAccepted, News::RefDeclined, "to referee"};
    // This serves opponents. The bettor does not get here: he has accepted from the start, so
    // offerBet skips him, and answerInvitation refuses him.
    default: return {News::BetRequest, News::BetAccepted, News::BetDeclined, "to take the other side of"};
    }
}

QString named(const Bet& bet)
{
    return "the bet \"" + bet.title + '"';
}

void tell(Context& context, Id user, const Bet& bet, News news, const QString& message,
          std::optional<Id> sender = {})
{
    notify(context, user, {Topic::BetAFriend, int(news), bet.id, message, sender});
}

/// Takes away the rows that ask the user for an answer or a decision.
void withdrawRequests(Context& context, Id user, const Bet& bet)
{
    // Only the three kinds of invitation and the request for a winner are deleted, and only for
    // this bet. News such as a win or a refund stays.
    context.db.run(
        "DELETE FROM notifications WHERE user_id = ? AND bet_type = 'BetAFriend' AND event_id = ? "
        "AND bet_code IN (?, ?, ?, ?)",
        {user, idText(bet.id), News::BetRequest, News::RefRequest, News::TeamRequest, News::Score});
}

Wager stake(Context& context, const Bet& bet, Id user, Camp camp, Terms terms, const char* type)
{
    // The opponents' side is named after its first member who has not declined. There must be one
    // when the camp is Opponents, or at(0) throws.
    const QString backed =
        camp == Camp::Team ? bet.bettor().name : bet.remaining(Role::Opponent).at(0).user.name;
    // The sign of the odds is always printed, so 150 reads as +150 and -110 as -110.
    Wager wager{.account = {user},
                .category = Category::BetAFriend,
                .type = type,
                .risk = terms.risk,
                .toWin = terms.toWin,
                .title = bet.title,
                .lines = {bet.description.simplified(),
                          "On the side of " + backed + QString::asprintf(" at %+d", bet.odds(camp))},
                .subject = bet.id};
    // Comes before the insert, which needs the id of the placed wager.
    placeWager(context, wager);
    context.db.run("INSERT INTO bet_stakes VALUES (?, ?, ?)", {wager.id, bet.id, camp});
    return wager;
}

// House users play for nothing, so that they never run out of chips.
void takeStake(Context& context, const Bet& bet, const Participant& player)
{
    // A referee has no camp and so stakes nothing.
    if (const std::optional<Camp> camp = player.camp(); camp && !player.user.house)
        stake(context, bet, player.user.id, *camp, bet.terms(*camp), playerStake);
}

std::vector<std::pair<Wager, Camp>> stakesOn(Context& context, const Bet& bet)
{
    // Covers the players' stakes and the side bets alike, so whoever settles or refunds a bet
    // reaches both. The bare id is that of the wager.
    return context.db.all(
        [](const Row& row) { return std::pair(toWager(row), row.as<Camp>("camp")); },
        "SELECT * FROM bet_stakes JOIN wagers ON id = wager_id WHERE bet_id = ? ORDER BY id", {bet.id});
}

void close(Context& context, Bet& bet, BetStatus status)
{
    bet.status = status;
    bet.closedAt = context.now;
    // A closed bet has nothing left to wait for, so its due time goes.
    bet.dueAt.reset();
    updateBet(context, bet);
    for (const Participant& one : bet.participants)
        withdrawRequests(context, one.user.id, bet);
}

void callOff(Context& context, Bet& bet, News news, const QString& reason)
{
    close(context, bet, BetStatus::CalledOff);
    // Side bets are refunded too, but the message below goes only to participants who have not
    // declined.
    for (auto& [wager, camp] : stakesOn(context, bet))
        refundWager(context, wager);
    for (const Participant& one : bet.participants) {
        if (one.answer != Answer::Declined)
            tell(context, one.user.id, bet, news,
                 "All stakes on " + named(bet) + " are returned: " + reason + '.');
    }
}

void askForWinner(Context& context, Id referee, const Bet& bet)
{
    tell(context, referee, bet, News::Score,
         "Please name the winner of " + named(bet) + " when you know it.");
}

void activate(Context& context, Bet& bet)
{
    const std::optional<Pick> pick = pickOf(context, bet);
    bet.status = BetStatus::Active;
    // With a pick, the bet next falls due when the game ends; without one, after the judging
    // delay, counted from now.
    bet.dueAt = pick ? pick->endsAt() : context.now + houseJudgingDelay;
    updateBet(context, bet);
    // Accepted players hear that the bet is on, and accepted referees are asked for the winner.
    // Those still waiting hear nothing and keep their invitation.
    for (const Participant& one : bet.participants) {
        if (one.answer == Answer::Accepted && one.camp())
            tell(context, one.user.id, bet, News::Active, "Game on: " + named(bet) + " is active.");
        else if (one.answer == Answer::Accepted)
            askForWinner(context, one.user.id, bet);
    }
}

/// An offered bet needs an opponent, and a referee unless a game decides it.
void reviewOffer(Context& context, Bet& bet)
{
    const bool needsReferee = !bet.pickWager;
    // The dead ends are checked before activation. Take a personal bet with one opponent declined,
    // one accepted and its referee still waiting: no branch applies, and it stays on offer. Once
    // the referee agrees, the last branch activates it; if the only referee declines, the second
    // calls it off.
    if (bet.remaining(Role::Opponent).empty())
        callOff(context, bet, News::Declined, "no opponent has taken it");
    else if (needsReferee && bet.remaining(Role::Referee).empty())
        callOff(context, bet, News::Declined, "nobody will referee it");
    else if (bet.hasAccepted(Role::Opponent) && (!needsReferee || bet.hasAccepted(Role::Referee)))
        activate(context, bet);
}

} // namespace

void offerBet(Context& context, Bet& bet)
{
    const std::optional<Pick> pick = pickOf(context, bet);
    // An offer can wait until the game starts, or seven days if there is no game.
    bet.dueAt = pick ? pick->startsAt() : context.now + offerLifetime;
    // The stake and the invitations below carry the bet's id, which exists only from here on.
    insertBet(context, bet);
    takeStake(context, bet, bet.participants.front());
    for (const Participant& one : bet.participants) {
        if (one.answer != Answer::Waiting)
            continue;
        const Invitation invitation = invitationTo(one.role);
        tell(context, one.user.id, bet, invitation.request,
             QString("%1 invites you %2 %3.").arg(bet.bettor().name, invitation.purpose, named(bet)),
             bet.bettor().id);
    }
}

bool takesAnswers(Context& context, const Bet& bet)
{
    const std::optional<Pick> pick = pickOf(context, bet);
    // Once the game has begun nobody can join, even while the status still says the bet is open.
    return bet.isOpen() && (!pick || context.now < pick->startsAt());
}

void answerInvitation(Context& context, Bet& bet, Id user, bool accepts)
{
    // Finds the entry inside the bet itself, so setting the answer below changes the bet that is
    // then saved.
    const auto invitee =
        std::ranges::find(bet.participants, user, [](const Participant& one) { return one.user.id; });
    require(invitee != bet.participants.end() && invitee->role != Role::Bettor,
            "You have not been invited to this bet", Code::Forbidden);
    require(invitee->answer == Answer::Waiting, "You have already answered this invitation");
    // Accepting ends when the game starts, but declining stays possible as long as the bet is
    // open.
    require(accepts ? takesAnswers(context, bet) : bet.isOpen(), "This bet is no longer open");

    invitee->answer = accepts ? Answer::Accepted : Answer::Declined;
    updateBet(context, bet);
    if (accepts)
        takeStake(context, bet, *invitee);
    // Must come before the bet is reviewed. Activation may ask this same user, as a referee, for
    // the winner, and a later withdrawal would delete that request as well.
    withdrawRequests(context, user, bet);

    const Invitation invitation = invitationTo(invitee->role);
    tell(context, bet.bettor().id, bet, accepts ? invitation.accepted : invitation.declined,
         QString("%1 has %2 %3 %4.")
             .arg(invitee->user.name, accepts ? "agreed" : "declined", invitation.purpose, named(bet)),
         user);

    // On an active bet, a late player just joins with a stake. A late referee has missed the
    // request that activate sent out, and so gets it here.
    if (bet.status == BetStatus::Offered)
        reviewOffer(context, bet);
    else if (accepts && invitee->role == Role::Referee)
        askForWinner(context, user, bet);
}

Wager placeSideBet(Context& context, const Bet& bet, const User& user, Camp camp, Money amount)
{
    const Wager wager = stake(context, bet, user.id, camp, straightTerms(amount, bet.odds(camp)), sideStake);
    for (const Participant& one : bet.participants) {
        // Tells the accepted players of the other side. Referees have no camp and are passed over.
        if (one.answer == Answer::Accepted && one.camp() && one.camp() != camp) {
            tell(context, one.user.id, bet, News::Counter,
                 QString("%1 has put %2 against you in %3.").arg(user.name, wager.risk.text(), named(bet)),
                 user.id);
        }
    }
    return wager;
}

void decide(Context& context, Bet& bet, Camp winner)
{
    bet.winner = winner;
    // The result and the closed status are saved before any wager is settled.
    close(context, bet, BetStatus::Decided);
    for (auto& [wager, camp] : stakesOn(context, bet)) {
        const bool won = camp == winner;
        // A winner gets the stake back along with the winnings: risking 110 to win 100 returns
        // 210, while the message speaks of the 100 won. A loser gets nothing back, and the message
        // names the 110 lost.
        settleWager(context, wager, won ? wager.risk + wager.toWin : Money());
        tell(context, wager.account.user, bet, won ? News::Win : News::Lose,
             QString("You %1 %2 %3 %4.")
                 .arg(won ? "won" : "lost", (won ? wager.toWin : wager.risk).text(),
                      wager.type == sideStake ? "with your side bet on" : "in", named(bet)));
    }
}

void cancel(Context& context, Bet& bet, const QString& reason)
{
    // The reason ends the message and callOff adds the full stop, so it should come without one.
    callOff(context, bet, News::Cancelled, reason);
}

} // namespace server::betafriend
