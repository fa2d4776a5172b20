/*
 * Works out a contest's payouts, reads an entry's reply into a ranking and formats points.
 * EntryDetails numbers the players, and leadersAnd counts on those numbers to tell who stands
 * below the fifth place.
 */
#include "fantasy/rules/Results.h"

#include <cmath>
#include <map>

namespace fantasy {

std::vector<Payout> payoutsOf(const FantasyContest& contest)
{
    static const std::array<QString, 5> places{"1st", "2nd", "3rd", "4th", "5th"};
    // Three winners share 99 % of the pool.
    static const std::map<qint64, std::vector<int>> percentages{
        {2, {60, 40}}, {3, {60, 25, 14}}, {5, {60, 20, 11, 6, 3}}};

    if (contest.winners == 1)
        return {{places[0], contest.getPrizePool()}};
    if (contest.winners == FIFTY_FIFTY)
        return {{"Each TOP 50 Winner", 2 * contest.fee}};

    std::vector<Payout> payouts;
    if (const auto shares = percentages.find(contest.winners); shares != percentages.end()) {
        // payouts.size() is the index of the place being filled. With three winners and a pool of
        // 50, the amounts are 30, 12 (from 12.5) and 7.
        for (const int share : shares->second)
            payouts.push_back({places.at(payouts.size()), std::floor(contest.getPrizePool() * share / 100)});
    }
    return payouts;
}

EntryDetails::EntryDetails(const Json& reply)
    : contest(reply["contest"])
    , team(reply["team"])
{
    for (const Json& entry : reply["players"].list()) {
        // The place is the order in the reply, counted from 1; nothing is sorted here, and equal
        // points get different places.
        players.push_back(
            {int(players.size()) + 1, entry["id"].text(), entry["name"].text(), entry["points"].number()});
    }
}

std::vector<Standing> EntryDetails::leadersAnd(const QString& entryId) const
{
    constexpr int leaders = 5;
    std::vector<Standing> shown(players.begin(), players.begin() + std::min<size_t>(leaders, players.size()));
    const auto own = std::ranges::find(players, entryId, &Standing::entryId);
    // An entry among the first five is in the list already and must not appear twice.
    if (own != players.end() && own->place > leaders)
        shown.push_back(*own);
    return shown;
}

QString pointsText(double points)
{
    return QString::number(std::isfinite(points) ? points : 0, 'f', 1);
}

} // namespace fantasy
