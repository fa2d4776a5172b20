#pragma once

#include "server/core/Context.h"
#include "server/fantasy/Slate.h"

namespace server::fantasy {

enum class Status { Pending = 0, Started = 1, Finished = 2, Cancelled = 3 };

/// The `winners` of a contest in which the better half doubles its fee.
inline constexpr int fiftyFifty = 50;

struct Contest {
    Id id = 0;
    Id creator = 0; ///< 0 for a house contest.
    QString name;
    bool headToHead = false;
    bool isPublic = true;
    bool multiple = false;
    int size = 2;
    Money fee;
    int winners = 1;
    QDate day;
    Slate slate;
    Status status = Status::Pending;

    /// `rank` is counted from 1.
    Money prize(int rank) const;
};

struct Entrant {
    Id id = 0; ///< Of the entry.
    Id contest = 0;
    Id user = 0;
    QString name;
    Id wager = 0;   ///< 0 for a house user, who plays at the house's expense.
    Lineup lineup;  ///< Empty for a house user.
    int points = 0; ///< In tenths.
    int rank = 0;   ///< 0 before the start.
};

bool isPrizeStructure(int winners);

/// Reads a row of `contests`.
Contest toContest(const Row& row);
/// Refuses if there is no such contest.
Contest getContest(Context& context, Id id);
/// Stores a new contest and gives it its id.
void storeContest(Context& context, Contest& contest);
/// Whether the user may see and enter it. 0 stands for somebody who is not signed in.
bool admits(Context& context, const Contest& contest, Id user);

/// In the order in which they entered.
std::vector<Entrant> entrantsOf(Context& context, Id contest);
/// Refuses unless the entry is the user's.
Entrant getOwnEntry(Context& context, Id entry, Id user);
void storeLineup(Context& context, Id entry, const Lineup& lineup);

} // namespace server::fantasy
