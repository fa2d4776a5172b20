/*
 * Converts the server's JSON replies into the plain records of runners, races, tracks and results.
 * A race and a result both start from the same RaceFacts and add their own fields and lists.
 * Numbers are brought into range or formatted as money here, so readers of a result get finished
 * texts.
 */
#include "horses/rules/Records.h"

namespace horses {
namespace {

// Clamps before the cast, so -5 becomes 0 instead of wrapping round to 4294967291.
quint32 unsignedOf(const Json& value)
{
    return quint32(std::clamp<qint64>(value.integer(), 0, std::numeric_limits<quint32>::max()));
}

/// "$1234.50"
QString moneyText(const Json& value)
{
    return '$' + QString::number(value.numberOr(0), 'f', 2);
}

// The pool's own key only decides whether there is a payout; the amount stands under the key with
// a "v" added. With "win" at 1 and "winv" at 8.4 the text is "$8.40", and with "win" at 0 it is
// empty.
QString payoutText(const Json& place, const QString& pool)
{
    return place[pool].numberOr(0) > 0 ? moneyText(place[pool + 'v']) : QString();
}

} // namespace

HorsesEntry HorsesEntry::fromJson(const Json& json)
{
    return {.id = unsignedOf(json["id"]),
            .horseName = json["horseName"].text(),
            .horseNumber = unsignedOf(json["horseNumber"]),
            .pp = json["pp"].text(),
            .trainer = json["trainer"].text(),
            .jockey = json["jockey"].text(),
            .weight = json["weight"].text(),
            .price = json["price"].text(),
            .odds = json["odds"].text()};
}

RaceFacts RaceFacts::fromJson(const Json& json)
{
    return {.number = json["raceNumber"].text(),
            .name = json["raceName"].text(),
            .date = json["dateTime"].text(),
            .estTime = json["estTime"].text(),
            .length = json["trackLength"].text(),
            .sex = json["sex"].text(),
            .age = json["age"].text()};
}

HorsesRace HorsesRace::fromJson(const Json& json)
{
    // Filled by position, the base first and then the members in the order of their declaration,
    // so reordering the struct means reordering this. The empty braces hold the place of betTypes,
    // which the loop fills.
    HorsesRace race{RaceFacts::fromJson(json),
                    json["id"].text(),
                    json["uDate"].numberOr(0),
                    {},
                    readAll<HorsesEntry>(json["entries"])};
    for (const Json& type : json["betTypes"].list())
        race.betTypes += type.text();
    return race;
}

QList<HorsesTrack> HorsesTrack::listOf(const Json& tracks, const QString& origin)
{
    QList<HorsesTrack> list;
    // Each track gets the same origin and starts with no races.
    for (const Json& track : tracks.list())
        list += HorsesTrack{
            origin, track["id"].text(), track["name"].text(), track["code"].text(), track["type"].text(), {}};
    return list;
}

RaceResult RaceResult::fromJson(const Json& json)
{
    // Unlike a payout, a purse of 0 is still written out, as "$0.00".
    RaceResult result{RaceFacts::fromJson(json), moneyText(json["purse"]), json["alsoRan"].text(), {}, {}};
    // The fields of a place are all strings, so a swapped pair would compile; keep them in the
    // order of the struct.
    for (const Json& place : json["places"].list())
        result.places +=
            Place{place["number"].text(),   place["horse"].text(),      place["jockey"].text(),
                  payoutText(place, "win"), payoutText(place, "place"), payoutText(place, "show")};
    for (const Json& type : json["types"].list())
        result.types += Exotic{type["type"].text(), type["horses"].text(), moneyText(type["paid"])};
    return result;
}

} // namespace horses
