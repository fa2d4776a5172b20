/*
 * Picks names from fixed lists by seed and index, with no record of what was given out. walk()
 * turns the seed into a starting point and a stride, and the index says how many strides to take,
 * so the same arguments give the same name again. Region names skip the dice and go by the
 * remainder of the number. Adding, removing or moving an entry renames things that already exist.
 */
#include "server/world/Names.h"

#include "server/core/Dice.h"

namespace server {
namespace {

// The lengths are primes, so that walking a list by any stride meets every name once.

constexpr std::array<const char*, 47> places{
    "Alder Bay",   "Amberfield", "Ashmoor",     "Birchgate",     "Blackmere",  "Brindale",     "Cape Verro",
    "Cinder Hill", "Coldharbor", "Copperlake",  "Dunmarrow",     "Eastmarch",  "Elk Hollow",   "Emberton",
    "Fallowby",    "Fernhaven",  "Foxmoor",     "Glenvarra",     "Goldmere",   "Greywater",    "Harrowby",
    "Highmarsh",   "Ironvale",   "Juniper Bay", "Kestrel Point", "Larkmont",   "Maple Reach",  "Marlow Bend",
    "Northwick",   "Oakhollow",  "Pinecairn",   "Port Sable",    "Quarrydale", "Ravenmoor",    "Red Mesa",
    "Rookhaven",   "Saltmarsh",  "San Telvo",   "Silverbeck",    "Stormhaven", "Sunder Falls", "Thornbay",
    "Tidewell",    "Vale City",  "Westerlyn",   "Willowmere",    "Wolf Creek"};

constexpr std::array<const char*, 37> mascots{
    "Anvils",   "Archers",  "Badgers",  "Barons", "Beacons", "Bison",   "Captains", "Comets",
    "Condors",  "Corsairs", "Cyclones", "Drakes", "Drovers", "Embers",  "Foxes",    "Gales",
    "Glaciers", "Griffins", "Harriers", "Herons", "Ibexes",  "Jackals", "Lancers",  "Mammoths",
    "Mantas",   "Meteors",  "Miners",   "Nomads", "Orcas",   "Otters",  "Pilots",   "Rhinos",
    "Sentries", "Stags",    "Tempests", "Vipers", "Wardens"};

constexpr std::array<const char*, 7> clubs{"United", "Rovers",    "Athletic", "FC",
                                           "Town",   "Wanderers", "Sporting"};

constexpr std::array<const char*, 11> regions{"Big Valley", "Canyon",       "Capital",   "Foothills",
                                              "Frontier",   "Heartland",    "Lakeshore", "Metro",
                                              "Prairie",    "Three Rivers", "Tri-County"};

constexpr std::array<const char*, 31> givenNames{
    "Abel",  "Anton", "Bram",  "Caleb", "Dario", "Desmond", "Eli",   "Emeka", "Felix", "Gideon", "Hugo",
    "Idris", "Ivo",   "Jonas", "Kenji", "Lars",  "Leon",    "Mateo", "Milo",  "Nico",  "Omar",   "Otis",
    "Pavel", "Quinn", "Rafi",  "Silas", "Tariq", "Teo",     "Vance", "Wes",   "Zane"};

constexpr std::array<const char*, 41> familyNames{
    "Abernay",  "Ashdown",   "Belcastro", "Brackett", "Calloran", "Corvale",  "Dunleith",
    "Eastlund", "Elmgren",   "Falkner",   "Ferrante", "Galloran", "Greaves",  "Halvard",
    "Hollins",  "Ibarrez",   "Ishimura",  "Jessop",   "Kalvaro",  "Kessling", "Larrabee",
    "Lindgard", "Marchetto", "Morrowe",   "Nakamori", "Norcross", "Okafore",  "Oakhurst",
    "Pellerin", "Quarles",   "Renwick",   "Rosalind", "Sandovar", "Stroud",   "Tennant",
    "Thackery", "Underhill", "Valdane",   "Whitlow",  "Yarrow",   "Zelenko"};

// Gives distinct names for the indexes from 0 to `length` - 1, then starts over. With 7 names, a
// start of 3 and a stride of 5, the indexes 0, 1, 2 and 3 land on 3, 1, 6 and 4, and index 7 is
// back on 3. The index must not be negative.
template <size_t length>
const char* walk(const std::array<const char*, length>& names, qint64 seed, int index)
{
    // The length is part of the seed, so that lists of different lengths are walked differently
    // for the same league.
    Dice dice("names", {seed, qint64(length)});
    const size_t start = dice.below(length);
    // A stride of 0 would give one name for all indexes, and one equal to the length would do the
    // same.
    const size_t stride = dice.between(1, length - 1);
    return names[(start + stride * size_t(index)) % length];
}

} // namespace

QString placeName(qint64 seed, int index)
{
    return walk(places, seed, index);
}

QString mascotName(qint64 seed, int index)
{
    return walk(mascots, seed, index);
}

QString personName(qint64 seed, int index)
{
    // Both lists advance together, and as 31 and 41 share no factor, a pair comes back only after
    // 31 * 41 = 1,271 indexes. The QString is needed because adding a character to a plain `const
    // char*` would move the pointer.
    return QString(walk(givenNames, seed, index)) + ' ' + walk(familyNames, seed, index);
}

QString clubName(qint64 seed, int index)
{
    return walk(clubs, seed, index);
}

QString regionName(qint64 number)
{
    // Numbers that follow one another have different remainders by 11: 3110 gives 8, "Prairie",
    // and 3111 gives 9, "Three Rivers". The unsigned cast keeps the remainder from being negative.
    return regions.at(quint64(number) % regions.size());
}

} // namespace server
