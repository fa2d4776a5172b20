#pragma once

#include "server/world/Leagues.h"

namespace server {

// The schedule and the scores are functions of the clock and are stored nowhere. Every league plays one
// round an hour, its games starting at even intervals.

inline constexpr Seconds gameLength = 8min;

struct Score {
    int home = 0;
    int away = 0;

    bool operator==(const Score&) const = default;
};

/// What is known of a period's points before it is played.
struct Forecast {
    double home;
    double away;
    double deviation; ///< The standard deviation of their sum, and of their difference.
};

struct Game {
    Id id;
    const League* league;
    Team home;
    Team away;
    Instant start;

    Instant end() const { return start + gameLength; }
    Instant startOf(const Period& period) const;
    Instant endOf(const Period& period) const;
    const Format& format() const { return formatOf(league->sport); }
    const Period& wholeGame() const { return format().periods.front(); }
    /// "Ashmoor Bison vs. Emberton Foxes"
    QString title() const { return home.name + " vs. " + away.name; }

    Forecast forecast(const Period& period) const;
    /// Fixed from the outset, so nothing of it may reach a reply before `endOf(period)`.
    /// Overtime counts for the whole game only.
    Score score(const Period& period) const;
};

std::optional<Game> findGame(Id id);

/// The games that start at `from` or later and before `until`, in order.
std::vector<Game> gamesBetween(const League& league, Instant from, Instant until);

} // namespace server
