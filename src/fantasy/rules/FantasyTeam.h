#pragma once

#include "fantasy/rules/FantasyPlayer.h"
#include "fantasy/rules/Tables.h"

#include <optional>

namespace fantasy {

/// A filled slot.
struct FantasyTeamPlayer {
    int pindex = 0;
    QString guid;
    QString name;
    QString position;
    double fppg = 0;
    double salary = 0;
    double points = 0;
};

/// A lineup. Its operations take the slots of the contest's sport, and ignore whoever stands beyond them.
struct FantasyTeam {
    using Slots = std::vector<Slot>;

    FantasyTeam() = default;
    explicit FantasyTeam(const Json& list);

    /// Null when no slot holds him.
    const FantasyTeamPlayer* getPlayer(const QString& guid) const;
    /// Puts the player in the first empty slot of his position, and tells whether there was one.
    bool accept(const FantasyPlayer& player, const Slots& lineup);
    /// Brings the salaries and averages up to date.
    void reprice(const std::vector<FantasyPlayer>& players);

    /// Never for a sport without slots.
    bool isComplete(const Slots& lineup) const;
    /// What is left under the cap; negative above it.
    double remainingSalary(const Slots& lineup) const;
    double totalPoints(const Slots& lineup) const;
    /// The `team` field of an entry.
    QString toJsonText(const Slots& lineup) const;

    std::array<std::optional<FantasyTeamPlayer>, 10> fantasyPlayers;
};

} // namespace fantasy
