/*
 * Stores and loads contests and their entries, and works out what each rank wins. toContest() and
 * toEntrant() turn rows into structs for the queries here, while storeContest() and storeLineup()
 * write the same columns back. Prizes are not stored with the contest but computed from its fee,
 * size and number of winners.
 */
#include "server/fantasy/Contests.h"

#include "server/core/Refusal.h"

namespace server::fantasy {
namespace {

/// The percentages of the pool, by the number of winners.
const std::map<int, std::vector<int>> shares{
    {1, {100}}, {2, {60, 40}}, {3, {60, 25, 14}}, {5, {60, 20, 11, 6, 3}}};

Entrant toEntrant(const Row& row)
{
    Lineup lineup;
    // Reads the comma-separated form that storeLineup() writes and keeps its order. An empty text
    // gives an empty lineup.
    for (const QString& id : row.text("lineup").split(',', Qt::SkipEmptyParts))
        lineup.push_back(id.toLongLong());
    return {row.id(),           row.id("contest_id"), row.id("user_id"),     row.text("name"),
            row.id("wager_id"), std::move(lineup),    row.as<int>("points"), row.as<int>("rank")};
}

} // namespace

Money Contest::prize(int rank) const
{
    // The upper half gets twice the fee: with 10 places and a fee of 5, ranks 1 to 5 win 10 each.
    // With 9 places, four ranks win.
    if (winners == fiftyFifty)
        return rank <= size / 2 ? fee * 2 : Money();
    const qint64 pool = fee.cents() / 100 * size;
    // `rank` counts from 1, and each prize is rounded down to whole chips. A pool of 50 with 3
    // winners pays 30, 12 and 7. at() throws if `winners` is not a key of `shares`.
    return rank <= winners ? Money::whole(pool * shares.at(winners).at(rank - 1) / 100) : Money();
}

bool isPrizeStructure(int winners)
{
    // Accepts just the values that prize() can work with, so check a number of winners here before
    // storing it.
    return winners == fiftyFifty || shares.contains(winners);
}

Contest toContest(const Row& row)
{
    // The slate is rebuilt from its first game; the stored start and end times are not read back
    // here.
    return {.id = row.id(),
            .creator = row.id("creator_id"),
            .name = row.text("name"),
            .headToHead = row.flag("head_to_head"),
            .isPublic = row.flag("public"),
            .multiple = row.flag("multiple"),
            .size = row.as<int>("size"),
            .fee = row.money("fee"),
            .winners = row.as<int>("winners"),
            .day = QDate::fromString(row.text("day"), Qt::ISODate),
            .slate = Slate(findGame(row.id("first_game")).value()),
            .status = row.as<Status>("status")};
}

Contest getContest(Context& context, Id id)
{
    const auto contest = context.db.one(toContest, "SELECT * FROM contests WHERE id = ?", {id});
    require(contest.has_value(), "There is no such contest", Code::NotFound);
    return *contest;
}

void storeContest(Context& context, Contest& contest)
{
    // A creator of 0 is stored as NULL, since 0 stands for no user. The new id is written into the
    // caller's contest, and the values must keep the order of the columns.
    contest.id = context.db.insert(
        "INSERT INTO contests (creator_id, name, head_to_head, public, multiple, size, fee, winners, day, "
        "first_game, starts_at, ends_at, status) VALUES (NULLIF(?, 0), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {contest.creator, contest.name, contest.headToHead, contest.isPublic, contest.multiple, contest.size,
         contest.fee, contest.winners, contest.day.toString(Qt::ISODate), contest.slate.id(),
         contest.slate.start(), contest.slate.end(), contest.status});
}

bool admits(Context& context, const Contest& contest, Id user)
{
    // A public contest is open to everyone without a query; otherwise the user must be on the
    // guest list.
    return contest.isPublic ||
           context.db.one("SELECT 1 FROM contest_guests WHERE contest_id = ? AND user_id = ?",
                          {contest.id, user});
}

std::vector<Entrant> entrantsOf(Context& context, Id contest)
{
    // Sorted by id, so the order stays the same from call to call. The join supplies the name that
    // toEntrant() reads.
    return context.db.all(toEntrant,
                          "SELECT entry.*, name FROM contest_entries entry JOIN users ON users.id = user_id "
                          "WHERE contest_id = ? ORDER BY entry.id",
                          {contest});
}

Entrant getOwnEntry(Context& context, Id entry, Id user)
{
    // The user is part of the search, so another player's entry gets the same refusal as one that
    // does not exist.
    const auto entrant =
        context.db.one(toEntrant,
                       "SELECT entry.*, name FROM contest_entries entry JOIN users ON users.id = user_id "
                       "WHERE entry.id = ? AND user_id = ?",
                       {entry, user});
    require(entrant.has_value(), "There is no such entry", Code::NotFound);
    return *entrant;
}

void storeLineup(Context& context, Id entry, const Lineup& lineup)
{
    QStringList ids;
    for (const Id id : lineup)
        ids += idText(id);
    // Replaces the whole lineup and checks neither the owner nor the picks, so that must happen
    // before the call.
    context.db.run("UPDATE contest_entries SET lineup = ? WHERE id = ?", {ids.join(','), entry});
}

} // namespace server::fantasy
