#pragma once

#include "server/core/Call.h"
#include "server/wagers/Book.h"

namespace server {

/// The rows of the daily figures. Horse wagers count as sports.
enum class PlayKind { Tournament, Sports, BetAFriend, Casino, Fantasy };

/// What a closed wager, or a day at one casino game, did to a purse: the sum of its ledger rows.
struct PlayResult {
    PlayKind kind;
    /// When the wager was graded, or the last round played. A stake counts on that day, not when it was
    /// placed.
    Instant at;
    Money net;
    /// None for the casino.
    std::optional<Wager> wager;
    /// For the casino: the game's number, and the first of its ledger rows.
    Id game = 0;
    Id entry = 0;
};

/// The Monday of the request's `week`: empty or 0 for this one, -1 for the last.
Instant requestedWeek(const Call& call);

/// The results of `days` days from the midnight `from`, the latest first. Outside a room they are those of
/// the game chips and the tournament chips together.
std::vector<PlayResult> playResults(Context& context, const Account& account, Instant from, int days);

using WeekResults = std::array<Money, 7>;

/// The net result of each day of the week that begins at `monday`, of one kind of play or of all.
WeekResults dailyResults(const std::vector<PlayResult>& results, Instant monday,
                         std::optional<PlayKind> kind = {});
/// {mon, ..., sun}
QJsonObject weekJson(const WeekResults& week);

} // namespace server
