/*
 * Brings bets up to date with the clock. settleDueBets first lets house users accept their
 * invitations, then takes the bets whose due time has passed and cancels, grades or judges them.
 * Such late steps run in a copy of the context whose `now` is the moment they fell due.
 * replenishHouseBets adds bets that are already active and carry a due time, so a later
 * settleDueBets finds and ends them like the others.
 */
#include "server/betafriend/Settling.h"

#include "server/betafriend/Course.h"
#include "server/core/Dice.h"

namespace server::betafriend {
namespace {

struct Proposition {
    const char* title;
    const char* description;
    int teamOdds;
    int opponentOdds;
};

constexpr std::array<Proposition, 8> propositions{{
    {"Free throws", "I sink at least seven of my next ten free throws.", 150, -170},
    {"The hill", "First to the top of the hill by bicycle, without getting off.", -120, 110},
    {"Darts", "Best of three legs of 501, finishing on a double.", -140, 120},
    {"Crossword", "I finish today's crossword before the coffee is cold.", 200, -240},
    {"Table tennis", "One game to 21, and I play with the wrong hand.", 180, -200},
    {"Chilli", "I eat the whole bowl without a sip of anything.", 130, -150},
    {"Blitz chess", "Three minutes each, and I take the black pieces.", -110, -110},
    {"Skipping stones", "Most skips out of five stones from the jetty.", -130, 110},
}};
// The number of active bets with a house user as bettor below which new ones are made.
constexpr size_t houseBetCount = 3;

/// Nothing happens without a request, so what fell due is done as of its own time.
Context asOf(const Context& context, Instant time)
{
    // The options and the database are shared with the original context; only the moment differs.
    return {context.options, context.db, time};
}

void answerForHouseUsers(Context& context)
{
    const auto rows = context.db.all(
        "SELECT bet_id, user_id FROM users JOIN bet_participants ON user_id = users.id "
        "JOIN bets ON bets.id = bet_id WHERE house AND answer = ? AND status IN (?, ?) AND bets.created_at "
        "<= ? "
        "ORDER BY seat",
        {Answer::Waiting, BetStatus::Offered, BetStatus::Active, context.now - houseAnswerDelay});
    for (const Row& row : rows) {
        // Loaded afresh for each row, because an earlier answer in this loop may have changed the
        // same bet.
        Bet bet = getBet(context, row.id("bet_id"));
        // An offer made at 12:00:00 is answered as of 12:00:20, even if the next request comes at
        // 12:05. takesAnswers is asked about that moment too, so a game that began in between does
        // not prevent the answer.
        Context then = asOf(context, bet.createdAt + houseAnswerDelay);
        if (takesAnswers(then, bet))
            answerInvitation(then, bet, row.id("user_id"), true);
    }
}

void grade(Context& context, Bet& bet, const Pick& pick)
{
    const Result result = pick.result();
    // A drawn game beats both sides of a money line on which the draw could have been picked.
    Pick other = pick;
    // Turns Draw into Home as well, which does no harm: bothLost looks at the other side only for
    // a money line pick that is not Draw.
    other.side = pick.side == Side::Home ? Side::Away : Side::Home;
    // If the home side was picked and the game is drawn, Home has lost and so has Away, so the
    // stakes go back. Without this test, the opponents would win on a result that they had not
    // backed either.
    const bool bothLost = pick.market == Market::MoneyLine && pick.side != Side::Draw &&
                          result == Result::Lost && other.result() == Result::Lost;
    if (result == Result::Pushed || bothLost)
        cancel(context, bet, "it ended in a tie");
    else
        decide(context, bet, result == Result::Won ? Camp::Team : Camp::Opponents);
}

/// A house user leaves the decision to any person who has agreed to referee.
void judgeForHouse(Context& context, Bet& bet)
{
    const auto isPerson = [](const Participant& one) {
        return one.answer == Answer::Accepted && !one.user.house;
    };
    // With a person as referee, the due time is cleared and stored, so settleDueBets no longer
    // selects the bet and it waits for his decision.
    if (std::ranges::any_of(bet.remaining(Role::Referee), isPerson)) {
        bet.dueAt.reset();
        updateBet(context, bet);
    } else {
        // The dice are made from the bet's own id and creation time, not from the moment of
        // judging.
        Dice dice("house verdict", {bet.id, bet.createdAt.time_since_epoch().count()});
        decide(context, bet, dice.chance(0.5) ? Camp::Team : Camp::Opponents);
    }
}

} // namespace

void settleDueBets(Context& context)
{
    // Must precede the query below, so that answers already due are in place before an offer is
    // cancelled for want of them.
    answerForHouseUsers(context);
    // In SQL a NULL due_at fails the comparison, so bets without a due time are left out and
    // dueAt.value() below has a value. The earliest due goes first, which keeps the stakes moving
    // in the order of time.
    for (Bet& bet :
         selectBets(context, "SELECT id FROM bets WHERE due_at <= ? ORDER BY due_at", {context.now})) {
        Context then = asOf(context, bet.dueAt.value());
        // The status is tested before the pick, because an offer that has run out is cancelled
        // whether or not it is about a game.
        if (bet.status == BetStatus::Offered)
            cancel(then, bet, "it was not accepted in time");
        else if (const std::optional<Pick> pick = pickOf(then, bet))
            grade(then, bet, *pick);
        else
            judgeForHouse(then, bet);
    }
}

void replenishHouseBets(Context& context)
{
    // Takes in bets of any status: all the rows together give the next serial, while only the
    // active ones count as running.
    const auto rows = context.db.all("SELECT status FROM users JOIN bet_participants ON user_id = users.id "
                                     "JOIN bets ON bets.id = bet_id WHERE house AND role = ?",
                                     {Role::Bettor});
    size_t running = std::ranges::count(rows, BetStatus::Active,
                                        [](const Row& row) { return row.as<BetStatus>("status"); });
    // With seven such bets on record and two of them active, one more is made, with serial 7 and
    // the last of the eight propositions. Serial 8 starts again at the first.
    for (size_t serial = rows.size(); running < houseBetCount; ++running, ++serial) {
        Dice dice("house bet", {qint64(serial)});
        std::vector<User> users = houseUsers(context);
        dice.shuffle(users);
        const Proposition& proposition = propositions.at(serial % propositions.size());
        // Starts out active with all three answers given, so no invitation is sent or awaited. The
        // referee is a house user too, so judgeForHouse finds no person and draws the verdict
        // itself. At least three house users must exist, or at() throws.
        Bet bet{.title = proposition.title,
                .description = proposition.description,
                .amount = Money::whole(50 * dice.between(1, 10)),
                .teamOdds = proposition.teamOdds,
                .opponentOdds = proposition.opponentOdds,
                .isPublic = true,
                .participants = {{users.at(0), Role::Bettor, Answer::Accepted},
                                 {users.at(1), Role::Opponent, Answer::Accepted},
                                 {users.at(2), Role::Referee, Answer::Accepted}},
                .status = BetStatus::Active,
                .dueAt = context.now + 1min * dice.between(4, 9)};
        insertBet(context, bet);
    }
}

} // namespace server::betafriend
