#pragma once

#include "platform/Owner.h"
#include "sports/lines/rules/Selections.h"
#include "sports/lines/rules/ZiruLine.h"

#include <QHash>

namespace sports {

/// The lines of some leagues for one period. It loads only when asked, and each reply replaces all that it
/// holds.
class ZiruLinesHandler : public QObject {
    Q_OBJECT

public:
    /// `extraFields` go with every request.
    explicit ZiruLinesHandler(QList<LeagueSelection> leagues, QJsonObject extraFields = {},
                              QObject* owner = nullptr);

    /// Replaces the selections. A reply for the old ones is dropped.
    void update(QList<LeagueSelection> leagues);
    /// Needs at least one selection. `entry` asks for the room's overrides too. An earlier request is
    /// dropped.
    void RetrieveLines(const QString& roomId, const QString& period = WHOLE_GAME, bool entry = false);

    const QList<LeagueSelection>& GetLeaguesList() const { return m_leagues; }
    const QStringList& GetPeriodList() const { return m_periods; }
    /// The overrides of the last reply that had any, as received.
    const std::vector<Json>& GetEntryList() const { return m_entries; }
    /// The period that the lines are for.
    const QString& activePeriod() const { return m_activePeriod; }

    /// Null when there is none. Good until the next reply.
    const ZiruLine* GetLineByEventID(const QString& eventId) const;
    bool offers(const QString& eventId, const QString& period) const;
    /// The league's games that offer the active period, each under the sport given here.
    std::vector<ZiruLine> GetLinesForLeague(const QString& sportId, const QString& leagueId) const;
    QString getLeagueNameFromID(const QString& id) const;
    /// "Football - NFL".
    QString titleOf(const LeagueSelection& league) const;

    /// Takes the periods that begin with the game away from every game that has begun.
    void closeStartedGames();

signals:
    /// A new list is in place.
    void complete();
    /// The user has been told, and the old list stays.
    void failed();

private:
    void readReply(const Json& reply, const QString& period);

    QList<LeagueSelection> m_leagues;
    QJsonObject m_extraFields;
    QString m_activePeriod = WHOLE_GAME;
    std::vector<ZiruLine> m_lines;
    QHash<QString, size_t> m_indexOfEvent;
    QStringList m_periods;
    std::vector<Json> m_entries;
    Handle m_request;
};

/// One handler serves professional, tournament and school games alike.
using HighSchoolLinesHandler = ZiruLinesHandler;

} // namespace sports
