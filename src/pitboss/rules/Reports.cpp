/*
 * Turns report JSON into lines of figures, and works out column totals, the cost of packages and
 * which wagers a filter lets through. Both reports go through Figures::fromJson, which lays the
 * amounts out in the order of its keys, so columnTotals can add the lines column by column.
 * Inventory::of reads its period through weekField, so both treat a period value alike.
 */
#include "pitboss/rules/Reports.h"

#include "platform/Numbers.h"

#include <cmath>
#include <numeric>

namespace pitboss {

Figures Figures::fromJson(const Json& user, const Json& amounts, const QStringList& keys)
{
    Figures figures{user["id"].text(), user["name"].text(), user["photo"].text(), {}};
    for (const QString& key : keys)
        figures.amounts.push_back(amounts[key].numberOr(0));
    return figures;
}

double Figures::total() const
{
    return std::accumulate(amounts.begin(), amounts.end(), 0.0);
}

std::vector<Figures> dailyFigures(const Json& people)
{
    std::vector<Figures> lines;
    for (const Json& person : people.list())
        lines.push_back(Figures::fromJson(person["user"], person, DAYS));
    return lines;
}

std::vector<Figures> actionFigures(const Json& people)
{
    std::vector<Figures> lines;
    for (const Json& person : people.list())
        lines.push_back(Figures::fromJson(person["user"], person["data"], ACTION_KINDS));
    return lines;
}

Figures columnTotals(const std::vector<Figures>& lines)
{
    Figures totals;
    for (const Figures& line : lines) {
        // The totals start empty and take their width from the lines. New columns start at 0, and
        // no lines give no columns.
        totals.amounts.resize(line.amounts.size());
        std::ranges::transform(totals.amounts, line.amounts, totals.amounts.begin(), std::plus());
    }
    return totals;
}

QString weekField(const QString& periodValue)
{
    return plainNumber(toNumber(periodValue));
}

Inventory Inventory::of(const Json& inventory, const QString& periodValue, const Packages& packages)
{
    const QString week = weekField(periodValue);
    const Json entry = inventory[week.isEmpty() || week == "0" ? "this" : week];
    Inventory result;
    for (int index = 0; index < PACKAGES; ++index) {
        // The JSON counts packages from "1", the list from 0. A negative count is taken as 0.
        result.players[index] = std::max<qint64>(entry[QString::number(index + 1)].integer(), 0);
        result.cost += double(result.players[index]) * double(packages.value(index).amount);
    }
    return result;
}

bool filterAdmits(const QString& filter, const QString& type, const QString& line)
{
    // A line must match whole, "ps" against "PS". Other words may stand anywhere in the type, in
    // either case.
    if (filter == "ps" || filter == "ou" || filter == "ml")
        return line == filter.toUpper();
    return filter == "all" || type.contains(filter, Qt::CaseInsensitive);
}

} // namespace pitboss
