/*
 * Answers the owner's reports on his room: what the members won or lost in a week, and which token
 * packages were charged. weekReport picks the week and the members and leaves the shape of each
 * person's figures to the function it is given, byDay or byType. inventory works from the token
 * ledger instead. Weeks are counted from the current one, which is 0, with past weeks negative.
 */
#include "server/core/Calendar.h"
#include "server/core/Registry.h"
#include "server/panels/Results.h"
#include "server/rooms/Members.h"
#include "server/rooms/Rooms.h"

#include <QLocale>

namespace server {
namespace {

// Counts the weeks before this one, so a list that starts at 0 has nine entries and one that
// starts at -1 has eight.
constexpr int pastWeeks = 8;

QJsonObject interval(Instant now, int offset)
{
    const QDate monday = toEastern(weekStart(now, offset)).date();
    // The C locale keeps the month names in English, whatever the server is set to.
    const auto text = [](QDate day) { return QLocale::c().toString(day, "MMM d"); };
    // A week that starts on March 3 is labelled "Mar 3 – Mar 9". The current week has an empty
    // value, the one before it "-1".
    return {{"label", text(monday) + " – " + text(monday.addDays(6))},
            {"value", offset ? QString::number(offset) : ""}};
}

QJsonArray intervals(Instant now, int newest)
{
    QJsonArray list;
    for (int offset = newest; offset >= -pastWeeks; --offset)
        list.append(interval(now, offset));
    return list;
}

using Figures = QJsonObject (*)(const std::vector<PlayResult>& results, Instant monday);

// A row for each member, and for each former one who played in the week.
QJsonObject weekReport(Call& call, Figures figures)
{
    const Room room = ownRoom(call);
    const Instant monday = requestedWeek(call);
    QJsonArray people;
    for (const Member& member : membersOf(call, room.id)) {
        const std::vector<PlayResult> results = playResults(call, member.account(), monday, 7);
        if (member.standing != Standing::Accepted && results.empty())
            continue;
        QJsonObject entry = figures(results, monday);
        entry["user"] = call.person(getUser(call, member.user));
        people.append(entry);
    }
    // The list begins with last week; the current one is not offered here.
    return {{"people", people}, {"intervals", intervals(call.now, -1)}};
}

QJsonObject byDay(const std::vector<PlayResult>& results, Instant monday)
{
    return weekJson(dailyResults(results, monday));
}

QJsonObject byType(const std::vector<PlayResult>& results, Instant /*monday*/)
{
    std::map<QString, Money> sums;
    // A result without a wager is counted under "Casino". Losses lower the sum, so a type can end
    // below zero.
    for (const PlayResult& result : results)
        sums[result.wager ? result.wager->type : "Casino"] += result.net;
    QJsonObject data;
    for (const auto& [type, sum] : sums)
        data[type] = sum.chips();
    return {{"data", data}};
}

QJsonObject inventory(Call& call)
{
    const Room room = ownRoom(call);
    QJsonObject weeks;
    for (int offset = 0; offset >= -pastWeeks; --offset) {
        // Charges are negative in the ledger, so the sign is turned to get a price. Grouping by
        // amount gives one row for each price, with the number of its charges. The end of the week
        // is excluded, so a charge made exactly at a boundary falls into one week only.
        const auto charges =
            call.db.all("SELECT -amount AS price, COUNT(*) AS players FROM ledger "
                        "WHERE user_id = ? AND purse = ? AND kind = ? AND at >= ? AND at < ? GROUP BY amount",
                        {room.id, Purse::Tokens, EntryKind::Package, weekStart(call.now, offset),
                         weekStart(call.now, offset + 1)});
        QJsonObject counts;
        for (const Row& row : charges) {
            // No two packages cost the same.
            const auto package = std::ranges::find(tokenPackages, row.money("price"), &TokenPackage::price);
            // A charge that matches the price of no listed package is left out of the counts.
            if (package != tokenPackages.end())
                counts[idText(package->id)] = row.integer("players");
        }
        weeks[offset ? QString::number(offset) : "this"] = counts;
    }

    QJsonObject reply{{"inventory", weeks}, {"intervals", intervals(call.now, 0)}};
    // The entry with the highest id is taken as the latest purchase. Without a purchase the reply
    // has no `item`.
    if (const auto last = call.db.one("SELECT amount, at FROM ledger WHERE user_id = ? AND purse = ? AND "
                                      "kind = ? ORDER BY id DESC LIMIT 1",
                                      {room.id, Purse::Tokens, EntryKind::Purchase})) {
        reply["item"] = QJsonObject{{"datetime", displayTime(last->instant("at"))},
                                    {"amount", last->money("amount").chips()}};
    }
    return reply;
}

} // namespace

void addRoomReports(Registry& registry)
{
    registry.get("pitboss/daily_figures", [](Call& call) { return weekReport(call, byDay); });
    registry.get("pitboss/action_figures", [](Call& call) { return weekReport(call, byType); });
    registry.get("pitboss/inventory", inventory);
}

} // namespace server
