/*
 * Prices the bets on one race from the runners' chances and lists the combinations that its finish
 * pays. Everything rests on the chance of an exact order of finish: the other pools add up the
 * orders that would win them. dividend turns a chance into a price, and odds writes the win price
 * as a fraction. Stakes play no part. chance reads combinations by index, so they must have passed
 * accepts.
 */
#include "server/horses/Tote.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace server {
namespace {

constexpr double paidBack = 0.88;
constexpr double leastDividend = 1.05;
constexpr double greatestDividend = 100'000;

/// Down to what reads well as odds: fifths, then halves, then whole chips.
qint64 winStep(double cents)
{
    // 290 cents become 280, which reads 9/5; 590 become 550, or 9/2; 790 become 700, or 6/1.
    return cents < 300 ? 20 : (cents < 600 ? 50 : 100);
}

} // namespace

int combinationSize(Pool pool)
{
    // Indexed by the value of Pool, so the entries must keep the order of that enum.
    return std::array{1, 1, 1, 2, 3, 4, 2, 2}.at(size_t(pool));
}

QString combinationText(const Combination& combination)
{
    QStringList values;
    for (const int value : combination)
        values += QString::number(value);
    return values.join('-');
}

Tote::Tote(const Race& race)
    : m_field(race.field())
    , m_finish(race.finish())
{
}

bool Tote::accepts(Pool pool, const Combination& combination) const
{
    const bool bracket = pool == Pool::Bracket;
    // The last runner must carry the highest number and the highest post. A bracket may repeat a
    // post, as two runners can share one.
    const int highest = bracket ? m_field.back().post : m_field.back().number;
    return std::ssize(combination) == combinationSize(pool) &&
           std::ranges::all_of(combination, [&](int value) {
               return value >= 1 && value <= highest &&
                      (bracket || std::ranges::count(combination, value) == 1);
           });
}

double Tote::chanceOfOrder(const Combination& order) const
{
    double product = 1;
    double left = 1;
    for (const int number : order) {
        product *= runner(number).chance / left;
        left -= runner(number).chance;
    }
    return product;
}

// Adds the order in which the runner comes right after those ahead, then recurses with one more
// runner ahead while places remain. For two places that is N, then X-N for every other X.
double Tote::chanceWithin(int number, int places, const Combination& ahead) const
{
    double sum = 0;
    for (const Runner& next : m_field) {
        if (std::ranges::count(ahead, next.number))
            continue;
        Combination order = ahead;
        order.push_back(next.number);
        if (next.number == number)
            sum += chanceOfOrder(order);
        else if (std::ssize(order) < places)
            sum += chanceWithin(number, places, order);
    }
    return sum;
}

double Tote::chance(Pool pool, const Combination& combination) const
{
    switch (pool) {
    case Pool::Place: return chanceWithin(combination[0], 2);
    case Pool::Show: return chanceWithin(combination[0], 3);
    case Pool::Quinella: return chanceOfOrder(combination) + chanceOfOrder({combination[1], combination[0]});
    case Pool::Bracket: {
        double sum = 0;
        for (const Runner& first : m_field) {
            for (const Runner& second : m_field) {
                // Order counts, so 3-5 differs from 5-3. Two runners of one post make 3-3.
                if (first.number != second.number && combination == Combination{first.post, second.post})
                    sum += chanceOfOrder({first.number, second.number});
            }
        }
        return sum;
    }
    default: return chanceOfOrder(combination);
    }
}

Money Tote::dividend(Pool pool, const Combination& combination) const
{
    const double likelihood = chance(pool, combination);
    if (likelihood <= 0)
        return {};
    const double cents = 100 * std::clamp(paidBack / likelihood, leastDividend, greatestDividend);
    const qint64 step = pool == Pool::Win ? winStep(cents) : 5;
    // For a win, a chance of 0.25 gives 352 cents, rounded down to 350, which odds writes as 5/2.
    return Money::fromCents(qint64(cents) / step * step);
}

QString Tote::odds(int number) const
{
    const qint64 profit = dividend(Pool::Win, {number}).cents() - 100;
    const qint64 divisor = std::gcd(profit, 100);
    return QString("%1/%2").arg(profit / divisor).arg(100 / divisor);
}

std::vector<Combination> Tote::winners(Pool pool) const
{
    const int first = m_finish[0];
    const int second = m_finish[1];
    switch (pool) {
    case Pool::Place: return {{first}, {second}};
    case Pool::Show: return {{first}, {second}, {m_finish[2]}};
    case Pool::Quinella: return {{std::min(first, second), std::max(first, second)}};
    case Pool::Bracket: return {{runner(first).post, runner(second).post}};
    default: return {Combination(m_finish.begin(), m_finish.begin() + combinationSize(pool))};
    }
}

} // namespace server
