/*
 * Builds the league catalogue in memory on first use and answers lookups against it. The senior
 * leagues are a fixed table, while the school leagues are worked out from state, sport and level.
 * Teams are not kept: teamOf() derives a team's id, name and strength from the league's id and an
 * index whenever it is asked. A changed league id therefore gives its teams new ids, names and
 * strengths.
 */
#include "server/world/Leagues.h"

#include "server/core/Dice.h"
#include "server/world/Names.h"

namespace server {
namespace {

std::vector<League> seniorLeagues()
{
    using enum Sport;
    using enum Level;
    // Rows that end at the team count keep a pace of 1. The counts must fit the hourly round: 24
    // teams make 12 games, one every 5 minutes, and 10 teams make 5, one every 12.
    return {
        {101, Football, Professional, "NFL", 24},
        {102, Football, Professional, "NCAA Football", 20, 1.2},
        {103, Football, Professional, "Arena", 12, 1.7},
        {104, Football, Professional, "CFL", 10, 1.1},
        {201, Basketball, Professional, "NBA", 24},
        {202, Basketball, Professional, "NCAA Basketball", 20, 0.68},
        {203, Basketball, Professional, "WNBA", 12, 0.78},
        {251, Basketball, International, "Adriatic Cup", 12, 0.76},
        {252, Basketball, International, "Iberian League", 12, 0.78},
        {253, Basketball, International, "Pacific League", 10, 0.84},
        {501, Baseball, Professional, "MLB", 24},
        {502, Baseball, Professional, "Japan", 12, 0.85},
        {551, Baseball, International, "Caribbean Winter League", 10},
        {552, Baseball, International, "Southern Cross League", 10, 1.1},
        {701, Hockey, Professional, "NHL", 24},
        {751, Hockey, International, "Nordic League", 12, 0.9},
        {752, Hockey, International, "Alpine League", 10},
        {801, Soccer, Professional, "UEFA Champions", 20, 1.1},
        {802, Soccer, Professional, "FA Cup", 12},
        {803, Soccer, Professional, "English Premier", 20},
        {804, Soccer, Professional, "Italian Series A", 20, 0.95},
        {805, Soccer, Professional, "Spanish La Liga", 20},
        {806, Soccer, Professional, "MLS", 20, 1.05},
        {807, Soccer, Professional, "Baltic Premier", 12},
        {808, Soccer, Professional, "Andean Cup", 12, 0.9},
        {901, Other, Professional, "Auto Racing", 12},
        {902, Other, Professional, "Golf", 12},
        {903, Other, Professional, "UFC", 10},
        {904, Other, Professional, "Boxing", 10},
        {905, Other, Professional, "Tennis", 20},
    };
}

/// Two leagues in a state, or none: not every state plays every sport.
void addSchoolLeagues(std::vector<League>& all, Sport sport, Level level)
{
    const bool highSchool = level == Level::HighSchool;
    const double pace = familyOf(sport) == Sport::Basketball ? 0.56 : 1.05;
    for (const State& state : states()) {
        // HighSchool counts as 2 and Amateur as 3, so a pair of sport and level passes over two of
        // the eight states: high school football, 1 + 2, skips states 1 and 5. Reordering either
        // enum would change which leagues exist.
        if ((state.id + int(sport) + int(level)) % 4 == 0)
            continue;
        for (int number = 0; number < 2; ++number) {
            // High school football in Colorado gets 1000 + 100 + 20, so 1120 and 1121. The formula
            // reaches 4081 at most, below `leagueIdLimit`. State ids must stay under 10, or they
            // would run into the hundreds that hold the sport.
            const Id id = (highSchool ? 1000 : 3000) + int(sport) * 100 + state.id * 10 + number;
            const QString name = regionName(id) + (highSchool ? " Conference" : " Amateur League");
            all.push_back({id, sport, level, name, 10, pace, state.id});
        }
    }
}

QString teamName(const League& league, int index)
{
    if (league.sport == Sport::Other)
        return personName(league.id, index);

    // The place is what tells soccer teams apart, since the club names repeat within a league.
    const QString place = placeName(league.id, index);
    if (league.level == Level::HighSchool)
        return place + " High";
    return place + ' ' +
           (familyOf(league.sport) == Sport::Soccer ? clubName(league.id, index)
                                                    : mascotName(league.id, index));
}

} // namespace

const std::vector<League>& leagues()
{
    // Built once and not changed afterwards, so the pointers that leaguesOf() and findLeague()
    // hand out stay valid for the rest of the run.
    static const std::vector<League> all = [] {
        using enum Sport;
        std::vector<League> list = seniorLeagues();
        for (const Sport sport : {Football, BoysBasketball, GirlsBasketball, Baseball, Softball, Hockey,
                                  BoysSoccer, GirlsSoccer}) {
            addSchoolLeagues(list, sport, Level::HighSchool);
            addSchoolLeagues(list, sport, Level::Amateur);
        }
        return list;
    }();
    return all;
}

std::vector<const League*> leaguesOf(Sport sport, Level level)
{
    std::vector<const League*> matching;
    for (const League& league : leagues()) {
        if (league.sport == sport && league.level == level)
            matching.push_back(&league);
    }
    return matching;
}

const League* findLeague(Id id)
{
    const auto found = std::ranges::find(leagues(), id, &League::id);
    return found == leagues().end() ? nullptr : &*found;
}

const std::vector<State>& states()
{
    static const std::vector<State> all{{1, "California"}, {2, "Colorado"}, {3, "Florida"}, {4, "Illinois"},
                                        {5, "New York"},   {6, "Ohio"},     {7, "Oregon"},  {8, "Texas"}};
    return all;
}

Team teamOf(const League& league, int index)
{
    // League 101 has the teams 10101 to 10124. The step of 100 keeps leagues from sharing team ids
    // as long as none has 100 teams or more.
    const Id id = league.id * 100 + index + 1;
    // The dice are seeded with the team's id, so a team has the same strength at every call. A
    // fraction of 0.75 becomes 0.5.
    return {id, teamName(league, index), Dice("strength", {id}).fraction() * 2 - 1};
}

std::vector<Team> teamsOf(const League& league)
{
    std::vector<Team> teams;
    teams.reserve(league.teamCount);
    for (int index = 0; index < league.teamCount; ++index)
        teams.push_back(teamOf(league, index));
    return teams;
}

} // namespace server
