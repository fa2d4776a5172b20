/*
 * Turns the JSON of wager lists and week figures into plain structs, and some of their values into
 * display texts. Reading leans on Json's tolerance: a missing field becomes an empty text or 0
 * instead of an error. The text methods compute their result on each call and leave the struct
 * unchanged.
 */
#include "Panels/rules/Reports.h"

#include "Utils/Amounts.h"

#include <cmath>
#include <numeric>

namespace panels {

// Since list() also returns the values of a map, `pending` may be an array or a keyed object. Null
// or missing gives an empty vector.
std::vector<PendingWager> PendingWager::listFrom(const Json& pending)
{
    std::vector<PendingWager> wagers;
    for (const Json& entry : pending.list()) {
        wagers.push_back({.id = entry["id"].text(),
                          .placed = entry["placed"].text(),
                          .type = entry["type"].text(),
                          .risk = entry["risk"].numberOr(0),
                          .toWin = entry["to_win"].numberOr(0),
                          .title = entry["title"].text(),
                          .description = entry["description"].text()});
    }
    return wagers;
}

std::vector<HistoryEntry> HistoryEntry::listFrom(const Json& history)
{
    std::vector<HistoryEntry> entries;
    for (const Json& entry : history.list()) {
        entries.push_back({.id = entry["id"].text(),
                           .type = entry["type"].text(),
                           .extra = entry["extra"].text(),
                           .bets = entry["bets"].integer(),
                           .risk = entry["risk"].numberOr(0),
                           .toWin = entry["to_win"].numberOr(0),
                           .accepted = entry["accepted"].text(),
                           .status = entry["status"].text(),
                           .graded = entry["graded"].text(),
                           .gradedEST = entry["gradedEST"].text(),
                           .won = entry["won"].numberOr(0),
                           .lost = entry["lost"].numberOr(0),
                           .title = entry["title"].text(),
                           .description = entry["description"].text()});
        // These lines belong to the entry just appended, hence back(). Without `kv` the entry
        // keeps an empty vector.
        for (const Json& line : entry["kv"].list())
            entries.back().kv.push_back({line["key"].text(), line["value"].text()});
    }
    return entries;
}

QString HistoryEntry::typeText() const
{
    // No extra, type "Straight" and 0 bets give "Straight"; 3 bets give "Straight (3 teams)".
    return (extra.isEmpty() ? "" : extra + ' ') + type + (bets == 0 ? "" : QString(" (%1 teams)").arg(bets));
}

QString HistoryEntry::statusText() const
{
    // Upper-casing first makes the search below independent of case: "Lose" becomes "LOSE", then
    // "LOSS".
    QString text = status.toUpper();
    const qsizetype at = text.indexOf("LOSE");
    return at < 0 ? text : text.replace(at, 4, "LOSS");
}

WeekFigures WeekFigures::fromJson(const Json& week)
{
    // The order sets the index, so days[0] is Monday. There may be no more names than days, as one
    // result is written for each name.
    static constexpr std::array names{"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
    WeekFigures figures;
    // Each day loses its fraction before any adding, so two days of 10.6 total 20, not 21.
    std::ranges::transform(names, figures.days.begin(),
                           [&](const char* day) { return double(week[day].integer()); });
    return figures;
}

double WeekFigures::total() const
{
    // The start value must be 0.0: an int 0 would make the sum an int.
    return std::accumulate(days.begin(), days.end(), 0.0);
}

WeekFigures& WeekFigures::operator+=(const WeekFigures& other)
{
    std::ranges::transform(days, other.days, days.begin(), std::plus());
    return *this;
}

QString weekField(Week week)
{
    return week == Week::Last ? "-1" : "";
}

QString figureText(double value)
{
    // The sign is taken off first because formatChips() puts "$" in front of everything: -250
    // would come out as "$-250".
    return (value < 0 ? "-" : "") + formatChips(std::abs(value));
}

} // namespace panels
