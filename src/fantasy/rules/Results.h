#pragma once

#include "fantasy/rules/FantasyContest.h"
#include "fantasy/rules/FantasyTeam.h"

namespace fantasy {

struct Payout {
    QString place;
    double amount;

    bool operator==(const Payout&) const = default;
};

/// None for an unknown prize structure.
std::vector<Payout> payoutsOf(const FantasyContest& contest);

/// A line of a contest's ranking.
struct Standing {
    int place;
    QString entryId;
    QString name;
    double points;
};

/// One entry of the user, and how everybody stands in its contest.
struct EntryDetails {
    explicit EntryDetails(const Json& reply);

    /// The first five and, when it is further down, that entry.
    std::vector<Standing> leadersAnd(const QString& entryId) const;

    FantasyContest contest;
    FantasyTeam team;
    std::vector<Standing> players;
};

/// With one decimal.
QString pointsText(double points);

} // namespace fantasy
