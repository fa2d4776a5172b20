#pragma once

#include "Utils/Json.h"
#include "fantasy/rules/Tables.h"
#include "platform/Numbers.h"

#include <QDateTime>

#include <optional>

namespace fantasy {

/// A contest or, when `entryId` is set, one entry of the user in it.
struct FantasyContest {
    static inline const QString HEAD = "head";
    static inline const QString CONTEST = "contest";
    /// Any other status means finished.
    static inline const QString PENDING = "PENDING";
    static inline const QString STARTED = "STARTED";
    static inline const QString CANCELLED = "CANCELLED";

    FantasyContest() = default;
    explicit FantasyContest(const Json& source);
    static std::vector<FantasyContest> getVector(const Json& list);

    double getPrizePool() const { return fee * double(size); }
    bool hasStarted(const QDateTime& now) const { return uDate * 1000 <= double(now.toMSecsSinceEpoch()); }
    /// Turns a pending contest whose time has come into a started one, and tells whether it did.
    bool noteStart(const QDateTime& now);
    /// What an accepted entry cost: the `fee` of its reply, or else the contest's.
    double feeCharged(const Json& reply) const;
    /// Its place in `fantasySportsAndLeagues`.
    std::optional<int> leagueIndex() const;

    QString id;
    QString entryId;
    QString name;
    QString type;
    /// Empty for a house contest.
    QString userId;
    QString sport;
    QString league;
    /// The ids chosen for a high-school contest made on this device, as the server sent them.
    QString HSState;
    QString HSLeague;
    double fee = NOT_A_NUMBER;
    qint64 size = 0;
    qint64 entries = 0;
    qint64 winners = 0;
    Provider provider = Provider::Professional;
    /// Goes back to the server unchanged.
    QString dates;
    QString status = PENDING;
    /// The start, in UTC seconds.
    double uDate = 0;
    QString startTime;
    QString endTime;
    bool isPublic = false;
    bool isMultiple = false;
    qint64 rank = 0;
    double points = 0;
    double win = 0;
};

/// What the lobby shows. Whatever is not set lets everything through.
struct LobbyFilters {
    const LeagueEntry* league = nullptr;
    std::optional<bool> isPublic;
    std::optional<QString> type;

    bool passes(const FantasyContest& contest) const;
};

} // namespace fantasy
