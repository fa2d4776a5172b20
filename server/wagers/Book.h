#pragma once

#include "server/core/Ledger.h"
#include "server/core/Notifications.h"

namespace server {

class Registry;

// The wager book: one row for every stake that waits for a result, whatever it was placed on. An area keeps
// the particulars (picks, runners, lineups) in tables of its own, keyed by the wager's id.

enum class WagerStatus {
    Draft = 0, ///< Has a number, but nothing is charged and no list shows it.
    Open = 1,
    Won = 2,
    Lost = 3,
    Pushed = 4,
    Refunded = 5, ///< Called off: declined, deleted or cancelled.
};

struct Wager {
    Id id = 0; ///< The ticket number.
    Account account;
    Category category = Category::None;
    /// As the lists show it and the reports group it: "Straight", "Parlay", "Teaser", "Horses".
    QString type;
    QString extra; ///< Shown before the type: a teaser's code.
    Money risk;
    Money toWin;
    QString title;
    QStringList lines; ///< The description, in plain text.
    Id subject = 0;    ///< The area's to use: the race, the friend bet, the contest.
    /// From when `dueWagers` returns it. None if it waits for something other than the clock.
    std::optional<Instant> dueAt;

    // Kept by the book.
    WagerStatus status = WagerStatus::Draft;
    Money payout; ///< What went back into the purse, the stake included.
    Instant placedAt;
    std::optional<Instant> gradedAt;
};

void addWagerBook(Registry& registry);

/// Reads a row of `wagers`.
Wager toWager(const Row& row);
std::optional<Wager> findWager(Context& context, Id id);
/// The open wagers whose time has come, earliest first.
std::vector<Wager> dueWagers(Context& context, Category category);

/// Stores a draft or an open wager without moving chips, and gives it an id if it has none.
/// The account and the risk of an open wager must stay as they are.
void saveWager(Context& context, Wager& wager);
/// Opens a new wager or a draft, and takes its risk from its account. Refuses if that cannot cover it.
void placeWager(Context& context, Wager& wager);
/// Closes an open wager and credits `payout`: nothing loses, the risk pushes, more wins. (Less than the
/// risk is a loss of the difference.) It counts as graded at `dueAt` if that has passed.
void settleWager(Context& context, Wager& wager, Money payout);
/// Calls an open wager off and returns its risk.
void refundWager(Context& context, Wager& wager);

/// Tells the player how a settled wager ended. `wonCode` is followed by the codes for lost and pushed.
void notifyGraded(Context& context, const Wager& wager, Topic topic, int wonCode);

/// The wager's lines, for the lists that show HTML.
QString descriptionHtml(const Wager& wager);

} // namespace server
