/*
 * Sums ledger rows into results of play and sorts them into the days of a week. playResults
 * collects graded wagers and casino days for one account; dailyResults adds them up from that list
 * without another query, so the list must cover the week asked for.
 */
#include "server/panels/Results.h"

#include "server/core/Calendar.h"

#include <QJsonObject>

namespace server {
namespace {

PlayResult wagerResult(const Row& row)
{
    const Wager wager = toWager(row);
    // The purse decides first and the category overrides it: a fantasy wager on tournament chips
    // is fantasy.
    PlayKind kind = wager.account.purse == Purse::Tournament ? PlayKind::Tournament : PlayKind::Sports;
    if (wager.category == Category::Fantasy)
        kind = PlayKind::Fantasy;
    else if (wager.category == Category::BetAFriend)
        kind = PlayKind::BetAFriend;
    return {kind, row.instant("graded_at"), row.money("net"), wager};
}

PlayResult casinoResult(const Row& row)
{
    return {PlayKind::Casino, row.instant("last"), row.money("net"),
            std::nullopt,     row.id("reference"), row.id("first")};
}

} // namespace

Instant requestedWeek(const Call& call)
{
    return weekStart(call.now, call.form.has("week") ? int(call.form.integer("week", -520, 0)) : 0);
}

std::vector<PlayResult> playResults(Context& context, const Account& account, Instant from, int days)
{
    const Instant until = dayStart(from, days);
    // Rows of -10 for the stake and 25 for the payout make a net of 15. The grading time selects
    // them, so a stake placed before the span still counts.
    std::vector<PlayResult> results = context.db.all(
        wagerResult,
        "SELECT wagers.*, SUM(amount) AS net FROM ledger JOIN wagers ON wagers.id = reference "
        "WHERE ledger.user_id = ? AND ledger.room_id = ? AND kind IN (?, ?, ?) AND graded_at >= ? AND "
        "graded_at < ? "
        "GROUP BY wagers.id ORDER BY wagers.id DESC",
        {account.user, account.room, EntryKind::Stake, EntryKind::Payout, EntryKind::Refund, from, until});

    // One query a day, because grouping by game over the whole span would merge its days. Days
    // after now are skipped, having no rounds yet.
    for (Instant day = from; day < until && day <= context.now; day = dayStart(day, 1)) {
        std::ranges::copy(
            context.db.all(
                casinoResult,
                "SELECT reference, MIN(id) AS first, MAX(at) AS last, SUM(amount) AS net FROM ledger "
                "WHERE user_id = ? AND room_id = ? AND kind = ? AND at >= ? AND at < ? GROUP BY reference",
                {account.user, account.room, EntryKind::Casino, day, dayStart(day, 1)}),
            std::back_inserter(results));
    }
    // Results of the same instant keep their order: wagers first, by falling id, then the casino.
    std::ranges::stable_sort(results, std::greater(), &PlayResult::at);
    return results;
}

WeekResults dailyResults(const std::vector<PlayResult>& results, Instant monday, std::optional<PlayKind> kind)
{
    WeekResults week;
    for (int day = 0; day < std::ssize(week); ++day) {
        const Instant from = dayStart(monday, day);
        const Instant until = dayStart(monday, day + 1);
        for (const PlayResult& result : results) {
            // The span excludes its end, so a result at midnight counts for one day. Without a
            // kind the comparison holds for all.
            if (result.at >= from && result.at < until && result.kind == kind.value_or(result.kind))
                week.at(day) += result.net;
        }
    }
    return week;
}

QJsonObject weekJson(const WeekResults& week)
{
    static constexpr std::array names{"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
    QJsonObject object;
    for (size_t day = 0; day < week.size(); ++day)
        object.insert(names.at(day), week.at(day).chips());
    return object;
}

} // namespace server
