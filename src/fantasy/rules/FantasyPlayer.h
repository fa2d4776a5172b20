#pragma once

#include "Utils/Json.h"

namespace fantasy {

/// A player on offer for a contest.
struct FantasyPlayer {
    FantasyPlayer() = default;
    explicit FantasyPlayer(const Json& source);
    /// Keeps the first of each guid.
    static std::vector<FantasyPlayer> getVector(const Json& list);

    QString toString() const;

    QString guid;
    QString name;
    QString position;
    QString game;
    /// Fantasy points a game; NaN when the reply gives none.
    double FPPG = 0;
    /// The opponent's rank; NaN when the reply gives none.
    double OPRK = 0;
    double salary = 0;
};

} // namespace fantasy
