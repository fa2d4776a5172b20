/*
 * Answers the app's questions about horse racing: which tracks are active, what a meeting offers
 * and how past races ended. Each request finds its tracks by region, has their races computed for
 * the present or for a given day, and turns them into JSON. raceFacts supplies the part that cards
 * and results share, and Tote the prices and winners. Nothing here changes any state.
 */
#include "server/core/Calendar.h"
#include "server/core/Registry.h"
#include "server/horses/Horses.h"
#include "server/horses/Tote.h"

#include <QLocale>

namespace server {
namespace {

/// How long before its first race a meeting is listed.
constexpr Seconds notice = 8h;
constexpr int placesShown = 4;
constexpr const char* dayFormat = "yyyy-M-d";

// The pointers lead into allTracks(), so they outlast the vector that carries them.
std::vector<const Track*> tracksOf(const Call& call)
{
    std::vector<const Track*> tracks;
    for (const Track& track : allTracks()) {
        if (originCode(track.origin) == call.form.text("origin"))
            tracks.push_back(&track);
    }
    require(!tracks.empty(), "There is no racing in this region", Code::NotFound);
    return tracks;
}

// The code is looked up within the requested region only, so a track's code sent with another
// region is not found.
const Track& trackOf(const Call& call)
{
    const std::vector<const Track*> tracks = tracksOf(call);
    const auto found = std::ranges::find(tracks, call.form.text("track"), &Track::code);
    require(found != tracks.end(), "There is no such track", Code::NotFound);
    return **found;
}

/// The app asks by its device's calendar, which is this machine's too. Such a day may take in the end of one
/// meeting and the beginning of the next.
std::vector<Race> finishedRaces(const Call& call, const Track& track)
{
    const QDate day = QDate::fromString(call.form.text("date"), dayFormat);
    if (!day.isValid())
        Form::reject("date");
    std::vector<Race> races;
    // A race's local date can differ from the Eastern day of its meeting, so the neighbouring days
    // are searched too. Going from the earlier day to the later keeps the races in order of start,
    // and listTracks relies on the last being the latest.
    for (const int offset : {-1, 0, 1}) {
        for (const Race& race : meeting(track, day.addDays(offset))) {
            if (race.end() <= call.now && toEastern(race.start).toLocalTime().date() == day)
                races.push_back(race);
        }
    }
    return races;
}

/// With a date, the tracks that have results of that day; without, those with races to come. The track whose
/// race is nearest to the present comes first.
QJsonObject listTracks(Call& call)
{
    // A multimap, because two tracks can be equally near and both must be listed.
    std::multimap<Seconds, const Track*> nearest;
    for (const Track* track : tracksOf(call)) {
        if (call.form.has("date")) {
            if (const std::vector<Race> races = finishedRaces(call, *track); !races.empty())
                nearest.emplace(call.now - races.back().start, track);
            continue;
        }
        const std::vector<Race> races = openMeeting(*track, call.now);
        // The wait is for the next race, not the first, so a track stays listed during its
        // meeting. With races at 14:00 and 14:20, the wait at 14:05 is 15 minutes. The search
        // always finds a race, since the last of an open meeting has not started before now. Once
        // that one is off, the next meeting is most of a day away and the track drops out.
        const Seconds wait = std::ranges::lower_bound(races, call.now, {}, &Race::start)->start - call.now;
        if (wait <= notice)
            nearest.emplace(wait, track);
    }
    const auto toJson = [](const auto& entry) {
        const Track& track = *entry.second;
        return QJsonObject{{"id", idText(track.index + 1)},
                           {"name", track.name},
                           {"code", track.code},
                           {"type", track.surface}};
    };
    return {
        {"tracks", toJsonArray(nearest, toJson)},
        {"date", call.form.has("date") ? call.form.text("date") : toEastern(call.now).toString(dayFormat)}};
}

// The C locale keeps month names and AM/PM in English whatever the machine's settings.
QJsonObject raceFacts(const Race& race)
{
    const QDateTime start = toEastern(race.start);
    return {{"id", idText(race.id())},
            {"uDate", start.toSecsSinceEpoch()},
            {"raceNumber", QString::number(race.number)},
            {"raceName", race.name()},
            {"trackLength", race.distance()},
            {"sex", race.sex()},
            {"age", race.age()},
            {"dateTime", QLocale::c().toString(start, "MMM d, yyyy")},
            {"estTime", QLocale::c().toString(start, "h:mm AP 'ET'")}};
}

/// The straight pools share one name: "Win/Place".
QJsonArray betTypesOf(const Race& race)
{
    QStringList straight;
    QStringList exotic;
    // A Japanese race gives "Win/Show", "Quinella", "Bracket", "Exacta", "Trifecta". The joined
    // name is for display: create_wager matches the name of a single pool.
    for (const Pool pool : race.pools())
        (combinationSize(pool) == 1 ? straight : exotic) += poolName(pool);
    return QJsonArray::fromStringList(QStringList(straight.join('/')) + exotic);
}

// `pp` is the runner's post, which in Japan is the bracket and may repeat within a card. The horse
// number is unique within its race.
QJsonObject raceCard(const Race& race)
{
    const Tote tote(race);
    QJsonObject card = raceFacts(race);
    card["betTypes"] = betTypesOf(race);
    card["entries"] = toJsonArray(tote.field(), [&](const Runner& runner) {
        return QJsonObject{
            {"id", runner.number},
            {"horseName", runner.name},
            {"horseNumber", runner.number},
            {"pp", QString::number(runner.post)},
            {"trainer", runner.trainer},
            {"jockey", runner.jockey},
            {"weight", QString::number(runner.weight)},
            {"price", QString::number(tote.dividend(Pool::Win, {runner.number}).chips(), 'f', 2)},
            {"odds", tote.odds(runner.number)}};
    });
    return card;
}

// Each straight pool yields two fields, such as `win` for whether it paid and `winv` for the
// dividend. A pool that the race does not offer counts as unpaid, so a British third shows 0 for
// `show`.
QJsonObject placeOf(const Race& race, const Tote& tote, const Runner& runner)
{
    QJsonObject place{
        {"number", QString::number(runner.number)}, {"horse", runner.name}, {"jockey", runner.jockey}};
    const Combination alone{runner.number};
    for (const Pool pool : {Pool::Win, Pool::Place, Pool::Show}) {
        const bool paid =
            std::ranges::count(race.pools(), pool) && std::ranges::count(tote.winners(pool), alone);
        const QString field = poolName(pool).toLower();
        place[field] = int(paid);
        place[field + 'v'] = paid ? tote.dividend(pool, alone).chips() : 0;
    }
    return place;
}

QJsonObject raceResult(const Race& race)
{
    const Tote tote(race);
    QJsonArray places;
    QStringList alsoRan;
    for (const int number : race.finish()) {
        // In a field of nine, the first four are listed with their payouts and the other five by
        // name only, still in order of finish.
        if (places.size() < placesShown)
            places += placeOf(race, tote, tote.runner(number));
        else
            alsoRan += tote.runner(number).name;
    }
    QJsonArray types;
    for (const Pool pool : race.pools()) {
        const Combination winner = tote.winners(pool).front();
        // Winners of one horse are left out, as their payouts already stand with the places.
        if (winner.size() > 1)
            types += QJsonObject{{"type", poolName(pool)},
                                 {"horses", combinationText(winner)},
                                 {"paid", tote.dividend(pool, winner).chips()}};
    }
    QJsonObject result = raceFacts(race);
    result["purse"] = race.purse();
    result["places"] = places;
    result["alsoRan"] = alsoRan.join(", ");
    result["types"] = types;
    return result;
}

// The whole meeting is returned, including races already run. Bets on those are refused when they
// are placed.
QJsonObject schedule(Call& call)
{
    return {{"races", toJsonArray(openMeeting(trackOf(call), call.now), raceCard)}};
}

// Without a valid date the request is rejected, unlike in listTracks, where the date is optional.
QJsonObject results(Call& call)
{
    return {{"races", toJsonArray(finishedRaces(call, trackOf(call)), raceResult)}};
}

} // namespace

void addRaceCards(Registry& registry)
{
    registry.get("horses/tracks", listTracks, Access::Anyone);
    registry.get("horses/schedule", schedule, Access::Anyone);
    registry.get("horses/results", results, Access::Anyone);
}

} // namespace server
