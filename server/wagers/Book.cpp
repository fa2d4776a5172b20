/*
 * Takes wagers through their life: saved as a draft, opened when placed, then closed as won, lost,
 * pushed or refunded. Each change of status goes through one conditional UPDATE, and chips move
 * only after it has succeeded: the risk goes out on opening and the payout comes back on closing.
 * Settling and refunding share one closing step and differ in the status and payout they give it.
 * The caller's Wager is updated along with its row, so it can be passed on to `notifyGraded`
 * afterwards.
 */
#include "server/wagers/Book.h"

#include "server/core/Registry.h"

namespace server {
namespace {

// The columns of `wagers_due` follow the query in `dueWagers`: equality on category and status,
// then a range on `due_at`.
constexpr const char* tables = R"(
    CREATE TABLE wagers (
        id        INTEGER PRIMARY KEY,
        user_id   INTEGER NOT NULL REFERENCES users,
        purse     INTEGER NOT NULL,
        room_id   INTEGER NOT NULL,
        category  INTEGER NOT NULL,
        type      TEXT NOT NULL,
        extra     TEXT NOT NULL,
        risk      INTEGER NOT NULL,
        to_win    INTEGER NOT NULL,
        title     TEXT NOT NULL,
        lines     TEXT NOT NULL,
        subject   INTEGER NOT NULL,
        due_at    INTEGER,
        status    INTEGER NOT NULL,
        payout    INTEGER NOT NULL DEFAULT 0,
        placed_at INTEGER NOT NULL,
        graded_at INTEGER
    );
    CREATE INDEX wagers_due ON wagers (category, status, due_at);
    CREATE INDEX wagers_by_user ON wagers (user_id, status);
    CREATE INDEX wagers_by_room ON wagers (room_id, status);
)";

std::optional<Instant> optionalInstant(const Row& row, const char* column)
{
    return row.isNull(column) ? std::nullopt : std::optional(row.instant(column));
}

/// Asks the table rather than the record, so that a stale copy can never be charged or paid twice.
void changeStatus(Context& context, Wager& wager, WagerStatus from, WagerStatus to)
{
    // The condition on the old status tests and changes in one step. A second settlement finds the
    // wager Won instead of Open, changes 0 rows and is refused before any payout is posted.
    const int changed =
        context.db.run("UPDATE wagers SET status = ? WHERE id = ? AND status = ?", {to, wager.id, from});
    require(changed == 1, "This wager is no longer open");
    wager.status = to;
}

void close(Context& context, Wager& wager, WagerStatus status, Money payout)
{
    changeStatus(context, wager, WagerStatus::Open, status);
    wager.payout = payout;
    // A wager due at 14:00 and settled at 14:20 counts as graded at 14:00; settled early at 13:50,
    // or without a due time, it takes the current time.
    wager.gradedAt = std::min(wager.dueAt.value_or(context.now), context.now);
    context.db.run("UPDATE wagers SET payout = ?, graded_at = ? WHERE id = ?",
                   {payout, wager.gradedAt, wager.id});

    // A payout of zero posts no entry, so a complete loss leaves only its stake in the ledger.
    if (payout > Money()) {
        const EntryKind kind = status == WagerStatus::Refunded ? EntryKind::Refund : EntryKind::Payout;
        postEntry(context, {wager.account, payout, kind, wager.category, wager.id, wager.gradedAt});
    }
}

} // namespace

void addWagerBook(Registry& registry)
{
    registry.schema("wagers", {tables});
}

// Lines are stored as one text joined by newlines. Skipping empty parts turns an empty text into
// an empty list, but also drops blank lines.
Wager toWager(const Row& row)
{
    return {.id = row.id(),
            .account = {row.id("user_id"), row.as<Purse>("purse"), row.id("room_id")},
            .category = row.as<Category>("category"),
            .type = row.text("type"),
            .extra = row.text("extra"),
            .risk = row.money("risk"),
            .toWin = row.money("to_win"),
            .title = row.text("title"),
            .lines = row.text("lines").split('\n', Qt::SkipEmptyParts),
            .subject = row.id("subject"),
            .dueAt = optionalInstant(row, "due_at"),
            .status = row.as<WagerStatus>("status"),
            .payout = row.money("payout"),
            .placedAt = row.instant("placed_at"),
            .gradedAt = optionalInstant(row, "graded_at")};
}

std::optional<Wager> findWager(Context& context, Id id)
{
    return context.db.one(toWager, "SELECT * FROM wagers WHERE id = ?", {id});
}

std::vector<Wager> dueWagers(Context& context, Category category)
{
    // A null `due_at` fails the comparison, so wagers without a due time are left out. The id
    // settles the order of equal times.
    return context.db.all(
        toWager, "SELECT * FROM wagers WHERE category = ? AND status = ? AND due_at <= ? ORDER BY due_at, id",
        {category, WagerStatus::Open, context.now});
}

void saveWager(Context& context, Wager& wager)
{
    // Drafts take a new time at each save, while an open wager keeps the time at which it was
    // placed.
    if (wager.status == WagerStatus::Draft)
        wager.placedAt = context.now;
    // An id of 0 becomes NULL, which makes SQLite assign one; a known id conflicts and updates its
    // row in place. The update leaves out the user, status, payout and grading time, so the Draft
    // bound here counts for new rows only. RETURNING gives the id in both cases.
    const auto row = context.db.one(
        "INSERT INTO wagers (id, user_id, purse, room_id, category, type, extra, risk, to_win, title, lines, "
        "subject, due_at, status, placed_at) VALUES (NULLIF(?, 0), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (id) DO UPDATE SET (purse, room_id, category, type, extra, risk, to_win, title, lines, "
        "subject, due_at, placed_at) = (excluded.purse, excluded.room_id, excluded.category, excluded.type, "
        "excluded.extra, excluded.risk, excluded.to_win, excluded.title, excluded.lines, excluded.subject, "
        "excluded.due_at, excluded.placed_at) RETURNING id",
        {wager.id, wager.account.user, wager.account.purse, wager.account.room, wager.category, wager.type,
         wager.extra, wager.risk, wager.toWin, wager.title, wager.lines.join('\n'), wager.subject,
         wager.dueAt, WagerStatus::Draft, wager.placedAt});
    wager.id = row.value().id();
}

void placeWager(Context& context, Wager& wager)
{
    // A negative risk would turn the stake posted below into a credit. Zero is allowed.
    require(wager.risk >= Money(), "A wager cannot risk less than nothing");
    // Saving comes first because the status change and the ledger entry both need the wager's id.
    saveWager(context, wager);
    changeStatus(context, wager, WagerStatus::Draft, WagerStatus::Open);
    postEntry(context, {wager.account, -wager.risk, EntryKind::Stake, wager.category, wager.id});
}

void settleWager(Context& context, Wager& wager, Money payout)
{
    using enum WagerStatus;
    // With 100 at risk, a payout of 210 wins, 100 pushes, and 40 loses although the 40 is still
    // credited.
    close(context, wager, payout > wager.risk ? Won : (payout < wager.risk ? Lost : Pushed), payout);
}

void refundWager(Context& context, Wager& wager)
{
    close(context, wager, WagerStatus::Refunded, wager.risk);
}

void notifyGraded(Context& context, const Wager& wager, Topic topic, int wonCode)
{
    const Money net = wager.payout - wager.risk;
    QString outcome = "pushed: " + wager.risk.text() + " returned";
    // 100 risked with 40 paid back reads "lost 60".
    if (net != Money())
        outcome = net > Money() ? "won " + net.text() : "lost " + (-net).text();
    const QString message = QString("Your %1 wager #%2 %3.\n%4")
                                .arg(wager.type.toLower(), idText(wager.id), outcome, wager.title);

    // The app opens a room's figures, rather than the account history, when the room is the sender.
    // A room has its owner's id.
    const Id room = wager.account.room;
    // With a `wonCode` of 20, won sends 20, lost 21 and pushed 22, which relies on the order of
    // those statuses in the enum.
    notify(context, wager.account.user,
           {topic, wonCode + int(wager.status) - int(WagerStatus::Won), room ? room : wager.id,
            message.trimmed(), room ? std::optional(room) : std::nullopt});
}

QString descriptionHtml(const Wager& wager)
{
    // Escaping has to come before the breaks are put in, or the break tags would be escaped too.
    return wager.lines.join('\n').toHtmlEscaped().replace('\n', "<br>");
}

} // namespace server
