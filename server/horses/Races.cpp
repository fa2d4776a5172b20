/*
 * Computes meetings, runners and results from the track, the day and the race number, storing
 * nothing. meeting lays out a day's races; the other properties are drawn from dice keyed by a
 * label and the race's id. finish draws on the chances that field assigns, and findRace turns an
 * id back into its race. Wagers keep only that id, so changing a label, a table or the order of
 * draws would change races that already have bets on them.
 */
#include "server/horses/Races.h"

#include "server/core/Calendar.h"
#include "server/core/Dice.h"
#include "server/world/Names.h"

#include <array>

namespace server {
namespace {

constexpr int racesPerMeeting = 12;
constexpr Seconds betweenRaces = 20min;
constexpr int brackets = 8;

// The lists must be at least as long as the largest field, 18 runners, since field takes one entry
// from each for every runner.
constexpr std::array forenames{"Midnight", "Copper", "Silent", "Lucky",   "Velvet", "Northern", "Rapid",
                               "Golden",   "Paper",  "Wild",   "Crimson", "Sunday", "Bold",     "Misty",
                               "Royal",    "Little", "Iron",   "Dancing", "Winter", "Clever"};
constexpr std::array surnames{"Lantern", "Biscuit",  "Comet",  "Promise", "Rascal",  "Harbor", "Fiddle",
                              "Thimble", "Admiral",  "Breeze", "Pepper",  "Voyage",  "Ember",  "Riddle",
                              "Sparrow", "Marigold", "Anthem", "Pebble",  "Compass", "Waltz"};

int fieldSize(const Race& race)
{
    // Indexed by the number of the origin, so the rows must keep the order of that enum.
    constexpr std::array<std::pair<int, int>, 3> ranges{{{7, 12}, {7, 14}, {10, 18}}};
    const auto [least, most] = ranges.at(size_t(race.track->origin));
    return Dice("field size", {race.id()}).between(least, most);
}

/// The outer brackets take the runners that are left over.
std::vector<int> bracketPosts(int runners)
{
    std::vector<int> posts;
    posts.reserve(runners);
    // Ten runners get 8, 7, 6, 5, 4, 3, 2, 1, 8, 7, which sorted is 1 to 6 once each, then 7, 7,
    // 8, 8. Sorting gives neighbouring runners the same bracket.
    for (int index = 0; index < runners; ++index)
        posts.push_back(brackets - index % brackets);
    std::ranges::sort(posts);
    return posts;
}

} // namespace

// Indexed by the enum's number. The names are also matched against the app's bets and, in lower
// case, used as result fields, so they are more than display text.
QString poolName(Pool pool)
{
    return std::array{"Win", "Place", "Show", "Exacta", "Trifecta", "Superfecta", "Quinella", "Bracket"}.at(
        size_t(pool));
}

// Track and number take two decimal digits each: track 3, race 7 ends in 0307. Both must stay
// below 100, or ids would collide and findRace would misread them.
Id Race::id() const
{
    return (day.toJulianDay() * 100 + track->index) * 100 + number;
}

QString Race::name() const
{
    constexpr std::array kinds{"Stakes", "Handicap", "Cup", "Trophy", "Maiden Plate", "Classic"};
    return placeName(id(), 0) + ' ' + Dice("race name", {id()}).pick(kinds);
}

// A furlong is about 200 metres, so a draw of 8 gives "8 furlongs" or, in Japan, "1600 m".
QString Race::distance() const
{
    const int furlongs = Dice("distance", {id()}).between(5, 12);
    return track->origin == Origin::Japan ? QString("%1 m").arg(200 * furlongs)
                                          : QString("%1 furlongs").arg(furlongs);
}

QString Race::sex() const
{
    return Dice("sex", {id()}).pick(std::array{"Open", "Fillies & Mares", "Colts & Geldings"});
}

QString Race::age() const
{
    return Dice("age", {id()}).pick(std::array{"3 years", "3 years and up", "4 years and up"});
}

int Race::purse() const
{
    return 2500 * Dice("purse", {id()}).between(4, 60);
}

std::vector<Pool> Race::pools() const
{
    using enum Pool;
    switch (track->origin) {
    case Origin::UnitedStates: return {Win, Place, Show, Exacta, Trifecta, Superfecta};
    case Origin::Britain: return {Win, Place, Quinella, Exacta, Trifecta};
    case Origin::Japan: return {Win, Show, Quinella, Bracket, Exacta, Trifecta};
    }
    return {};
}

std::vector<Runner> Race::field() const
{
    Dice dice("field", {id()});
    auto first = forenames;
    auto last = surnames;
    // Shuffling both lists and pairing them by index means that no two horses in a race share
    // either half of a name.
    dice.shuffle(first);
    dice.shuffle(last);

    const int size = fieldSize(*this);
    const bool japan = track->origin == Origin::Japan;
    const std::vector<int> posts = bracketPosts(size);
    std::vector<Runner> runners;
    double total = 0;
    for (int index = 0; index < size; ++index) {
        // Squaring widens the gaps: forms of 10 and 30 weigh 100 and 900, so the second is nine
        // times as likely to win.
        const int form = dice.between(10, 32);
        runners.push_back({.number = index + 1,
                           .post = japan ? posts[index] : index + 1,
                           .name = QString(first.at(index)) + ' ' + last.at(index),
                           .jockey = personName(id(), index),
                           .trainer = personName(id(), size + index),
                           .weight = japan ? dice.between(52, 58) : dice.between(114, 128),
                           .chance = double(form * form)});
        total += runners.back().chance;
    }
    // finish starts from a total of 1 and depends on this scaling.
    for (Runner& runner : runners)
        runner.chance /= total;
    return runners;
}

// Each place is drawn among those left, by their chances of winning: the model that the payouts assume.
std::vector<int> Race::finish() const
{
    Dice dice("finish", {id()});
    std::vector<Runner> left = field();
    std::vector<int> order;
    double total = 1;
    while (!left.empty()) {
        // With chances 0.5, 0.3 and 0.2, a mark of 0.6 passes the first, leaving 0.1, and falls on
        // the second. The next draw is then over a total of 0.7.
        double mark = dice.fraction() * total;
        auto next = left.begin();
        // The last runner left is taken without a test, so rounding in the sums cannot carry the
        // search past the end.
        while (next + 1 != left.end() && (mark -= next->chance) >= 0)
            ++next;
        order.push_back(next->number);
        // Must come before the erase, which invalidates `next`.
        total -= next->chance;
        left.erase(next);
    }
    return order;
}

std::vector<Race> meeting(const Track& track, QDate day)
{
    // Noon UTC falls on the same date in Eastern time, while midnight UTC would still be the
    // evening before.
    const Instant midnight = dayStart(toInstant(QDateTime(day, QTime(12, 0), Qt::UTC)));
    std::vector<Race> races;
    races.reserve(racesPerMeeting);
    for (int index = 0; index < racesPerMeeting; ++index)
        races.push_back({&track, day, index + 1, midnight + track.firstPost + betweenRaces * index});
    return races;
}

std::vector<Race> openMeeting(const Track& track, Instant now)
{
    // Starts from yesterday, whose meeting may run past midnight. A last race starting exactly now
    // still counts as open, in line with createWager, which accepts a bet at that moment.
    for (QDate day = toEastern(now).date().addDays(-1);; day = day.addDays(1)) {
        if (std::vector<Race> races = meeting(track, day); races.back().start >= now)
            return races;
    }
}

std::optional<Race> findRace(Id id)
{
    const qint64 number = id % 100;
    const qint64 track = id / 100 % 100;
    const QDate day = QDate::fromJulianDay(id / 10'000);
    // Ids come from requests, so each part is checked before it is used as an index. A negative id
    // fails on its number or its year.
    if (day.year() < 2000 || day.year() > 9999 || track >= std::ssize(allTracks()) || number < 1 ||
        number > racesPerMeeting)
        return {};
    return meeting(allTracks()[track], day)[number - 1];
}

} // namespace server
