/*
 * Moves contests through their life: from pending to started, cancelled or deleted, and from
 * started to finished. At the start the house fills the empty seats, and a contest that is still
 * not full is refunded. At the end, finish takes the ranking from standings, stores it and pays
 * the prizes. While a contest runs, standings works out points anew on each call; afterwards it
 * reads what finish stored.
 */
#include "server/fantasy/Settling.h"

#include "server/fantasy/House.h"
#include "server/wagers/Book.h"

namespace server::fantasy {
namespace {

enum NotificationCode { ContestOver = 1, ContestCancelled = 2 };

void setStatus(Context& context, const Contest& contest, Status status)
{
    context.db.run("UPDATE contests SET status = ? WHERE id = ?", {status, contest.id});
}

void cancel(Context& context, const Contest& contest)
{
    setStatus(context, contest, Status::Cancelled);
    for (const Entrant& entrant : entrantsOf(context, contest.id)) {
        // House entries have no wager, so they get neither a refund nor a message.
        std::optional<Wager> wager = findWager(context, entrant.wager);
        if (!wager)
            continue;
        // The wager was due at the end of the slate. The date must be moved before the refund,
        // which is given the changed wager.
        wager->dueAt = contest.slate.start();
        refundWager(context, *wager);
        const QString message = QString("\"%1\" did not fill and was cancelled.\nYour %2 has been refunded.")
                                    .arg(contest.name, contest.fee.text());
        notify(context, entrant.user, {Topic::Fantasy, ContestCancelled, contest.id, message, {}});
    }
}

void start(Context& context, const Contest& contest)
{
    // A wager of 0 counts as false, so this asks whether no person has entered. The entries must
    // go before the contest they refer to.
    if (!contest.creator && std::ranges::none_of(entrantsOf(context, contest.id), &Entrant::wager)) {
        context.db.run("DELETE FROM contest_entries WHERE contest_id = ?", {contest.id});
        context.db.run("DELETE FROM contests WHERE id = ?", {contest.id});
        return;
    }
    // Now the whole size is the target, so the seats that were kept for people are filled as well.
    seatHouseUsers(context, contest, contest.size);
    // Counted again, because house users can run out in a player's contest: 3 people and 6 house
    // users do not fill 20 seats, and it is cancelled.
    if (std::ssize(entrantsOf(context, contest.id)) < contest.size)
        cancel(context, contest);
    else
        setStatus(context, contest, Status::Started);
}

void finish(Context& context, const Contest& contest)
{
    for (const Entrant& entrant : standings(context, contest)) {
        // Written for house entries too, since standings reads these columns once the contest is
        // no longer running.
        context.db.run("UPDATE contest_entries SET points = ?, rank = ? WHERE id = ?",
                       {entrant.points, entrant.rank, entrant.id});
        std::optional<Wager> wager = findWager(context, entrant.wager);
        if (!wager)
            continue;
        // The prize includes the fee, and is zero for a place that wins nothing; the wager is
        // settled either way.
        const Money prize = contest.prize(entrant.rank);
        settleWager(context, *wager, prize);
        const QString message =
            QString("\"%1\" is over.\nYou placed %2 of %3%4.")
                .arg(contest.name, QString::number(entrant.rank), QString::number(contest.size),
                     prize > Money() ? " and won " + prize.text() : QString());
        notify(context, entrant.user, {Topic::Fantasy, ContestOver, contest.id, message, {}});
    }
    // Stays last: standings computes points only for a contest whose status is Started.
    setStatus(context, contest, Status::Finished);
}

} // namespace

std::vector<Entrant> standings(Context& context, const Contest& contest)
{
    std::vector<Entrant> entrants = entrantsOf(context, contest.id);
    // Before the start the ranks are all 0, and the stable sort keeps the order of entry.
    if (contest.status != Status::Started) {
        std::ranges::stable_sort(entrants, {}, &Entrant::rank);
        return entrants;
    }

    const std::vector<Athlete> athletes = contest.slate.athletes();
    const QStringList positions = contest.slate.positions();
    for (Entrant& entrant : entrants) {
        // Nothing is stored for a house entry, so its lineup is worked out again from the entry's
        // id. The sum begins at 0, because points are stored only at the finish.
        for (const Id id : entrant.wager ? entrant.lineup : houseLineup(entrant.id, positions, athletes))
            entrant.points += findAthlete(athletes, id)->pointsAt(context.now);
    }
    std::ranges::stable_sort(entrants, std::greater(), &Entrant::points);
    // Ranks are not shared: points of 50, 40 and 40 give ranks 1, 2 and 3.
    int rank = 0;
    for (Entrant& entrant : entrants)
        entrant.rank = ++rank;
    return entrants;
}

void settleDueContests(Context& context)
{
    for (const Contest& contest :
         context.db.all(toContest, "SELECT * FROM contests WHERE status = ? AND starts_at <= ?",
                        {Status::Pending, context.now}))
        start(context, contest);
    // Runs after the starts, so a contest whose start and end have both passed goes through both
    // steps in one call.
    for (const Contest& contest : context.db.all(
             toContest, "SELECT * FROM contests WHERE status = ? AND ends_at <= ? ORDER BY ends_at",
             {Status::Started, context.now}))
        finish(context, contest);
}

} // namespace server::fantasy
