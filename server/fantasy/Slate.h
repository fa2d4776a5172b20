#pragma once

#include "server/world/Games.h"

namespace server::fantasy {

// Rosters, salaries and fantasy points are functions of the schedule, and are stored nowhere.

inline constexpr int salaryCap = 60'000;

/// A league in which contests are played, under the names that the app knows it by.
struct Circuit {
    const League* league;
    QString sport; ///< "FOOTBALL"
    QString code;  ///< "NFL"; for a high-school league the number of its sport, from "1" to "3".
};

std::optional<Circuit> circuitOf(const League* league);
/// The professional league of that code.
std::optional<Circuit> circuitNamed(const QString& code);

struct Athlete {
    Id id;
    QString name;
    QString position;
    int salary;
    int average;      ///< Points a game, in tenths.
    int opponentRank; ///< 1 for the league's strongest team.
    Id game;
    Instant gameStart;
    QString fixture; ///< "ASH @ EMB"

    /// What he has scored by then, in tenths.
    int pointsAt(Instant now) const;
};

/// The ids of the athletes, slot by slot.
using Lineup = std::vector<Id>;

/// The games of a contest: one game, and those of its league that start in the quarter of an hour from it.
class Slate {
public:
    explicit Slate(const Game& first);
    /// The first that starts at `from` or later.
    static Slate next(const League& league, Instant from);
    /// The one that a contest made now for that day is played on.
    static Slate ofDay(const League& league, QDate day, Instant now);

    const std::vector<Game>& games() const { return m_games; }
    Id id() const { return m_games.front().id; }
    Instant start() const { return m_games.front().start; }
    Instant end() const { return m_games.back().end(); }
    Circuit circuit() const { return circuitOf(m_games.front().league).value(); }

    /// The position of each slot of a lineup.
    QStringList positions() const;
    /// The dearest first. The cheapest of them always make a lineup under the cap.
    std::vector<Athlete> athletes() const;

private:
    std::vector<Game> m_games;
};

/// Null if he is not among them.
const Athlete* findAthlete(const std::vector<Athlete>& athletes, Id id);

} // namespace server::fantasy
