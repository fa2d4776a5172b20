#pragma once

#include "Utils/Json.h"

#include <QDateTime>
#include <QStringList>

namespace horses {

struct HorsesEntry {
    quint32 id = 0;
    QString horseName;
    /// On the saddle cloth.
    quint32 horseNumber = 0;
    /// The post position. Runners that share one form a bracket.
    QString pp;
    QString trainer;
    QString jockey;
    QString weight;
    QString price;
    QString odds;

    static HorsesEntry fromJson(const Json& json);
};

/// What a race card and a result both tell of a race, as the server writes it.
struct RaceFacts {
    QString number;
    QString name;
    QString date;
    QString estTime;
    QString length;
    QString sex;
    QString age;

    static RaceFacts fromJson(const Json& json);
};

struct HorsesRace : RaceFacts {
    QString id;
    /// The start, in UTC seconds.
    double uDate = 0;
    QStringList betTypes;
    QList<HorsesEntry> entries;

    static HorsesRace fromJson(const Json& json);
    /// At its very start a race is still open.
    bool hasStarted(const QDateTime& now) const { return double(now.toMSecsSinceEpoch()) > uDate * 1000; }
};

struct HorsesTrack {
    QString origin;
    QString id;
    QString name;
    QString code;
    QString type;
    QList<HorsesRace> races;

    static QList<HorsesTrack> listOf(const Json& tracks, const QString& origin);
};

struct RaceResult : RaceFacts {
    /// The payouts are money texts, empty where the horse paid nothing.
    struct Place {
        QString number;
        QString horse;
        QString jockey;
        QString win;
        QString place;
        QString show;
    };
    struct Exotic {
        QString type;
        QString horses;
        QString paid;
    };

    QString purse;
    QString alsoRan;
    QList<Place> places;
    QList<Exotic> types;

    static RaceResult fromJson(const Json& json);
};

/// The records of a list in a reply.
template <typename Record>
QList<Record> readAll(const Json& list)
{
    QList<Record> records;
    for (const Json& element : list.list())
        records += Record::fromJson(element);
    return records;
}

} // namespace horses
