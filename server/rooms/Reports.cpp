#include "server/rooms/Reports.h"

#include "server/core/Calendar.h"
#include "server/core/Registry.h"
#include "server/rooms/Members.h"
#include "server/rooms/Rooms.h"

#include <QLocale>

namespace server {
namespace {

constexpr int pastWeeks = 8;
constexpr std::array dayFields{"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

QJsonObject interval(Instant now, int offset)
{
    const QDate monday = toEastern(weekStart(now, offset)).date();
    const auto text = [](QDate day) { return QLocale::c().toString(day, "MMM d"); };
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

// Each player's outcomes of the asked week, added up under the field that `fieldOf` names.
template <typename FieldOf, typename Row>
QJsonObject weekReport(Call& call, FieldOf fieldOf, Row row)
{
    const Room room = ownRoom(call);
    const int week = call.form.has("week") ? int(call.form.integer("week", -520, 0)) : 0;
    std::map<Id, std::map<QString, Money>> sums;
    for (const Outcome& outcome : outcomesIn(call, room.id, week))
        sums[outcome.user][fieldOf(outcome)] += outcome.net;

    QJsonArray people;
    for (const Member& member : membersOf(call, room.id)) {
        if (member.standing != Standing::Accepted && !sums.contains(member.user))
            continue;
        QJsonObject amounts;
        for (const auto& [field, sum] : sums[member.user])
            amounts[field] = sum.chips();
        QJsonObject entry = row(amounts);
        entry["user"] = call.person(getUser(call, member.user));
        people.append(entry);
    }
    return {{"people", people}, {"intervals", intervals(call.now, -1)}};
}

QJsonObject dailyFigures(Call& call)
{
    const auto dayOf = [](const Outcome& outcome) {
        return dayFields.at(toEastern(outcome.at).date().dayOfWeek() - 1);
    };
    return weekReport(call, dayOf, [](QJsonObject days) {
        for (const char* day : dayFields)
            days[day] = days.value(day).toDouble();
        return days;
    });
}

QJsonObject actionFigures(Call& call)
{
    return weekReport(call, std::mem_fn(&Outcome::type), [](const QJsonObject& types) {
        return QJsonObject{{"data", types}};
    });
}

QJsonObject inventory(Call& call)
{
    const Room room = ownRoom(call);
    QJsonObject weeks;
    for (int offset = 0; offset >= -pastWeeks; --offset) {
        const auto charges =
            call.db.all("SELECT -amount AS price, COUNT(*) AS players FROM ledger "
                        "WHERE user_id = ? AND purse = ? AND kind = ? AND at >= ? AND at < ? GROUP BY amount",
                        {room.id, Purse::Tokens, EntryKind::Package, weekStart(call.now, offset),
                         weekStart(call.now, offset + 1)});
        QJsonObject counts;
        for (const Row& row : charges) {
            // No two packages cost the same.
            const auto package = std::ranges::find(tokenPackages, row.money("price"), &TokenPackage::price);
            if (package != tokenPackages.end())
                counts[idText(package->id)] = row.integer("players");
        }
        weeks[offset ? QString::number(offset) : "this"] = counts;
    }

    QJsonObject reply{{"inventory", weeks}, {"intervals", intervals(call.now, 0)}};
    if (const auto last = call.db.one("SELECT amount, at FROM ledger WHERE user_id = ? AND purse = ? AND "
                                      "kind = ? ORDER BY id DESC LIMIT 1",
                                      {room.id, Purse::Tokens, EntryKind::Purchase})) {
        reply["item"] = QJsonObject{{"datetime", displayTime(last->instant("at"))},
                                    {"amount", last->money("amount").chips()}};
    }
    return reply;
}

} // namespace

std::vector<Outcome> outcomesIn(Context& context, Id room, int offset)
{
    // A wager's stake counts on the day that it was graded.
    return context.db.all(
        [](const Row& row) {
            return Outcome{row.id("user_id"), row.text("type"), row.instant("day"), row.money("amount")};
        },
        "SELECT ledger.user_id, amount, IFNULL(type, 'Casino') AS type, IIF(kind = ?, at, graded_at) AS day "
        "FROM ledger LEFT JOIN wagers ON kind != ? AND wagers.id = reference "
        "WHERE ledger.room_id = ? AND ledger.category != ? AND day >= ? AND day < ?",
        {EntryKind::Casino, EntryKind::Casino, room, Category::None, weekStart(context.now, offset),
         weekStart(context.now, offset + 1)});
}

void addRoomReports(Registry& registry)
{
    registry.get("pitboss/daily_figures", dailyFigures);
    registry.get("pitboss/action_figures", actionFigures);
    registry.get("pitboss/inventory", inventory);
}

} // namespace server
