/*
 * Answers three read-only requests about one account: its open wagers, the figures of a week by
 * kind of play, and its history. Figures and history both draw on playResults, so a cell of the
 * figures and the history behind it count the same results. Entries are built in layers: toJson
 * gives the fields common to wagers, wagerEntry adds the details, and graded adds the outcome.
 */
#include "server/panels/Panels.h"

#include "server/core/Calendar.h"
#include "server/core/Registry.h"
#include "server/panels/Results.h"
#include "server/wagers/Funding.h"

namespace server {
namespace {

constexpr int historyDays = 28;

// One kind has two spellings: bet_a_friend in replies, betafriend in the type of a request.
struct KindNames {
    PlayKind kind;
    const char* inReply;
    const char* inRequest;
};

constexpr std::array<KindNames, 5> kinds{{{PlayKind::Tournament, "tournament", "tournament"},
                                          {PlayKind::Sports, "sports", "sports"},
                                          {PlayKind::BetAFriend, "bet_a_friend", "betafriend"},
                                          {PlayKind::Casino, "casino", "casino"},
                                          {PlayKind::Fantasy, "fantasy", "fantasy"}}};

// No type means all kinds. An unknown one, summary included, ends in Form::reject, which must not
// return, as no value follows it.
std::optional<PlayKind> requestedKind(const Call& call)
{
    if (!call.form.has("type"))
        return std::nullopt;
    for (const KindNames& names : kinds) {
        if (call.form.raw("type") == names.inRequest)
            return names.kind;
    }
    Form::reject("type");
}

QJsonObject toJson(const Wager& wager)
{
    // Fantasy wagers on tournament chips keep their plain title, just as wagerResult counts them
    // as fantasy.
    const bool tournament = wager.account.purse == Purse::Tournament && wager.category != Category::Fantasy;
    return {{"id", idText(wager.id)},
            {"type", wager.type},
            {"risk", wager.risk.chips()},
            {"to_win", wager.toWin.chips()},
            {"title", tournament ? "Tournament: " + wager.title : wager.title},
            {"description", descriptionHtml(wager)}};
}

QJsonObject pending(Call& call)
{
    const Account account = reportAccount(call);
    const auto wagers = call.db.all(
        toWager, "SELECT * FROM wagers WHERE user_id = ? AND room_id = ? AND status = ? ORDER BY id DESC",
        {account.user, account.room, WagerStatus::Open});
    return {{"pending", toJsonArray(wagers, [](const Wager& wager) {
                 QJsonObject entry = toJson(wager);
                 entry["placed"] = displayTime(wager.placedAt);
                 return entry;
             })}};
}

QJsonObject dailyFigures(Call& call)
{
    const Instant monday = requestedWeek(call);
    // Fetched once for the whole week; dailyResults then filters the same list for each kind.
    const std::vector<PlayResult> results = playResults(call, reportAccount(call), monday, 7);
    if (call.form.raw("type") == "summary")
        return {{"total", weekJson(dailyResults(results, monday))}};
    QJsonObject reply;
    for (const KindNames& names : kinds)
        reply[names.inReply] = weekJson(dailyResults(results, monday, names.kind));
    return reply;
}

QJsonObject line(const QString& key, const QString& value)
{
    return {{"key", key}, {"value", value}};
}

QJsonObject wagerEntry(const Wager& wager)
{
    QJsonObject entry = toJson(wager);
    entry["extra"] = wager.extra;
    // A parlay of three lines gives 3; a wager that is neither parlay nor teaser gives 0.
    entry["bets"] = wager.type == "Parlay" || wager.type == "Teaser" ? wager.lines.size() : 0;
    entry["accepted"] = displayTime(wager.placedAt);
    // The title is plain text and is escaped for the markup; descriptionHtml supplies markup of
    // its own.
    entry["kv"] = QJsonArray{
        line("Description", "<b>" + wager.title.toHtmlEscaped() + "</b><br>" + descriptionHtml(wager))};
    return entry;
}

// Stands for a day at one game, not for a wager, so its id is that of the day's first ledger row.
// A game missing from the map is called Casino.
QJsonObject casinoEntry(const PlayResult& result)
{
    static const QMap<Id, QString> games{{2, "Blackjack"}, {3, "Roulette"},       {4, "Video Poker"},
                                         {7, "Baccarat"},  {8, "Five-Reel Slot"}, {9, "Classic Slot"}};
    const QString game = games.value(result.game, "Casino");
    return {{"id", idText(result.entry)},
            {"type", "CASINO"},
            {"title", game},
            {"description", "All rounds of the day"},
            {"kv", QJsonArray{line("Game", game + ", all rounds of the day")}}};
}

QJsonObject graded(QJsonObject entry, Instant at, Money won, Money lost)
{
    entry["graded"] = displayTime(at);
    entry["gradedEST"] = displayTime(at);
    entry["won"] = won.chips();
    entry["lost"] = lost.chips();
    return entry;
}

QJsonObject historyEntry(const PlayResult& result)
{
    QJsonObject entry = result.wager ? wagerEntry(*result.wager) : casinoEntry(result);
    // Tested first, since a refunded wager would otherwise be named by its net, and a net of 0
    // reads push.
    const bool calledOff = result.wager && result.wager->status == WagerStatus::Refunded;
    entry["status"] = calledOff              ? "cancelled"
                      : result.net > Money() ? "win"
                      : result.net < Money() ? "lose"
                                             : "push";
    // A net of -5 gives won 0 and lost 5.
    return graded(entry, result.at, std::max(result.net, Money()), std::max(-result.net, Money()));
}

struct Days {
    Instant from;
    int count;
};

// A cell of the figures names its player; a history does not, and covers the last weeks.
Days requestedDays(const Call& call)
{
    // Starts 27 days back, so that today is the 28th day.
    if (!call.form.has("id"))
        return {dayStart(call.now, 1 - historyDays), historyDays};
    if (!call.form.has("day"))
        return {requestedWeek(call), 7};
    // Day 0 is Monday: week -1 with day 2 is last week's Wednesday.
    return {dayStart(requestedWeek(call), int(call.form.integer("day", 0, 6))), 1};
}

QJsonObject history(Call& call)
{
    const Account account = reportAccount(call);
    const Days days = requestedDays(call);
    const std::optional<PlayKind> kind = requestedKind(call);

    Money total;
    // Sorted by time, oldest first; a multimap, because several entries may share an instant.
    std::multimap<Instant, QJsonObject> entries;
    for (const PlayResult& result : playResults(call, account, days.from, days.count)) {
        // Without a requested kind the result is compared with itself and passes.
        if (result.kind == kind.value_or(result.kind)) {
            total += result.net;
            entries.emplace(result.at, historyEntry(result));
        }
    }
    // A reset shows the balance that it set, in `lost`.
    for (const Row& reset : call.db.all(
             "SELECT * FROM ledger WHERE user_id = ? AND room_id = ? AND kind = ? AND at >= ? AND at < ?",
             {account.user, account.room, EntryKind::Reset, days.from, dayStart(days.from, days.count)})) {
        // Resets appear whatever kind was asked for, and they leave the total alone.
        entries.emplace(reset.instant("at"), graded({{"id", idText(reset.id())}, {"type", "RESET"}},
                                                    reset.instant("at"), Money(), reset.money("balance")));
    }

    // The detailed form is read as a running account, from the top; the plain one shows the latest first.
    const bool detailed = call.form.flag("ext");
    QJsonArray list;
    for (const auto& [time, entry] : entries)
        list.insert(detailed ? list.size() : 0, entry);
    return {{"total", total.chips()}, {"history", list}};
}

} // namespace

void addPanels(Registry& registry)
{
    registry.get("panels/pending", pending);
    registry.get("panels/daily_figures", dailyFigures);
    registry.get("panels/history", history);
}

} // namespace server
