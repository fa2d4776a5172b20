#pragma once

#include "fantasy/rules/FantasyContest.h"

namespace fantasy {

/// The start of the game with which a contest would begin.
struct FirstGame {
    double uDate = 0;
    QString startTime;

    bool hasBegun(const QDateTime& now) const { return uDate * 1000 < double(now.toMSecsSinceEpoch()); }
};

/// In the order in which they are looked for.
enum class FormFault { EmptyName, LongName, NoSport, NoLeague, NoDate, PastDate, NoGames, Begun, NoFee };

/// What the user has chosen for a new contest.
struct ContestForm {
    static constexpr int SMALLEST_SIZE = 2;
    static constexpr int LARGEST_SIZE = 100;

    std::optional<FormFault> fault(const QDateTime& now) const;
    /// For a form without a fault.
    FantasyContest contest() const;
    /// The fields that ask for the games of the day; none until a league and a day are chosen.
    std::optional<QJsonObject> gamesRequest() const;

    QString name;
    const LeagueEntry* sport = nullptr;
    QString schoolState;
    QString schoolLeague;
    QString schoolLeagueLabel;
    QDate day;
    std::optional<FirstGame> firstGame;
    bool headToHead = false;
    int size = SMALLEST_SIZE;
    bool isMultiple = false;
    int winners = 1;
    double fee = 0;
    bool isPublic = true;
};

/// The size, raised to an even one for a 50/50 contest.
int sizeFor(int size, int winners);

/// The fields that create the contest, with the ids of the friends invited to a private one.
QJsonObject creationRequest(const FantasyContest& contest, const QStringList& friends);

} // namespace fantasy
