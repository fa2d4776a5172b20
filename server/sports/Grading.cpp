/*
 * Settles sports wagers that have come due. For each one, `gradeDueWagers` loads the picks, writes
 * their results into the wager's lines, saves it, pays what `payoutOf` finds and notifies the
 * player. A payout includes the stake: nothing for a loss, the risk alone for a push.
 */
#include "server/sports/Grading.h"

#include "server/sports/Picks.h"
#include "server/sports/Pricing.h"
#include "server/wagers/Book.h"

namespace server {
namespace {

/// One lost pick loses the wager. A pushed leg drops out of a parlay; any other wager is pushed by it.
Money payoutOf(const Wager& wager, const std::vector<Pick>& picks)
{
    std::vector<Pick> won;
    for (const Pick& pick : picks) {
        const Result result = pick.result();
        if (result == Result::Lost)
            return {};
        if (result == Result::Won)
            won.push_back(pick);
    }
    // With all picks won, the win agreed at placing is paid as stored. A parlay of three with one
    // push is priced again from the two that won.
    if (won.size() == picks.size())
        return wager.risk + wager.toWin;
    return wager.type == parlayType ? wager.risk + parlayWin(wager.risk, pricesOf(won)) : wager.risk;
}

void addScores(Wager& wager, const std::vector<Pick>& picks)
{
    static constexpr std::array words{"won", "lost", "pushed"};
    // Lines and picks are paired by position, so the wager needs one pick for each line, in the
    // same order. A line gains, for example, " - won, 24-17".
    for (qsizetype i = 0; i < wager.lines.size(); ++i) {
        const Pick& pick = picks.at(i);
        const Score score = pick.game.score(*pick.period);
        // The words follow the order of `Result`, whose value is the index.
        wager.lines[i] += QString(" - ") + words.at(size_t(pick.resultOf(score)));
        if (pick.game.league->sport != Sport::Other)
            wager.lines[i] += QString(", %1-%2").arg(score.home).arg(score.away);
    }
}

int wonCodeOf(const Wager& wager)
{
    return wager.type == teaserType ? 7 : (wager.type == parlayType ? 4 : 1);
}

} // namespace

void gradeDueWagers(Context& context)
{
    for (Wager& wager : dueWagers(context, Category::Sports)) {
        const std::vector<Pick> picks = picksOf(context, wager.id);
        addScores(wager, picks);
        saveWager(context, wager);
        settleWager(context, wager, payoutOf(wager, picks));
        notifyGraded(context, wager, Topic::Sports, wonCodeOf(wager));
    }
}

} // namespace server
