#pragma once

#include "Utils/Json.h"

#include <array>
#include <optional>

namespace pitboss {

/// One side of one line of a game.
struct Spot {
    const char* cell;
    const char* side;
    const char* line;
};

inline constexpr std::array<Spot, 6> SPOTS{{{"SpreadGHome", "HOME", "PS"},
                                            {"SpreadGAway", "AWAY", "PS"},
                                            {"MoneyLineGHome", "HOME", "ML"},
                                            {"MoneyLineGAway", "AWAY", "ML"},
                                            {"TotalGHome", "HOME", "OU"},
                                            {"TotalGAway", "AWAY", "OU"}}};

/// What the room's players have on one game.
struct Position {
    QString eventId;
    QString sport;
    QString league;
    QString start;
    QString homeTeam;
    QString awayTeam;
    std::array<std::optional<double>, SPOTS.size()> amounts;

    static Position fromJson(const Json& game);
    QString group() const { return sport + " - " + league; }
};

struct PositionRow {
    enum Kind { Caption, Heading, Game };

    Kind kind;
    /// For a caption and a heading, the first game below them.
    Position position;
    /// Every second game of a group.
    bool striped = false;
};

/// The games of that sport (all, for an empty one), each run of one league under a caption and a heading.
std::vector<PositionRow> groupPositions(const Json& games, const QString& sport);

} // namespace pitboss
