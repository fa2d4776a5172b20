/*
 * Builds the list of racecourses once, on the first call of allTracks. Names are looked up by the
 * value of Origin, and the position in the list becomes the track's index, so the order of origins
 * and names must stay as it is.
 */
#include "server/horses/Tracks.h"

#include <array>

namespace server {
namespace {

// The loop in allTracks reads this many names per origin; a shorter row would leave null pointers.
constexpr int tracksPerOrigin = 12;

constexpr std::array<std::array<const char*, tracksPerOrigin>, 3> names{{
    {"Amber Downs", "Bluestem Park", "Copper Mesa", "Driftwood Bay", "Elkhorn Fields", "Foxglove Park",
     "Granite Falls", "Heron Lakes", "Indigo Springs", "Juniper Downs", "Kestrel Ridge", "Larkspur Park"},
    {"Ashcombe Heath", "Bramblewick", "Cinder Moor", "Dragon Harbour", "Eldermere", "Fennick Park",
     "Gorsley Downs", "Hartsmead", "Ivybourne", "Jade Valley", "Kingsbarrow", "Lantern Bay"},
    {"Asagiri", "Benibana", "Chidorino", "Fujikage", "Ginsawa", "Hoshimine", "Izumori", "Kazehara",
     "Momijidai", "Natsukawa", "Sakuradani", "Tsukimino"},
}};

} // namespace

QString originCode(Origin origin)
{
    return std::array{"us", "uk", "jp"}.at(size_t(origin));
}

const std::vector<Track>& allTracks()
{
    static const std::vector<Track> tracks = [] {
        std::vector<Track> list;
        for (const Origin origin : {Origin::UnitedStates, Origin::Britain, Origin::Japan}) {
            for (int place = 0; place < tracksPerOrigin; ++place) {
                const QString name = names.at(size_t(origin)).at(place);
                // Places 1, 4, 7 and 10 are turf; in Britain all are.
                const bool dirt = origin != Origin::Britain && place % 3 != 1;
                // Two meetings of an origin overlap at any time, and no two races start together.
                const Seconds firstPost = 2h * place + 10min * (place % 2) + 3min * int(origin);
                // Place 5 in Japan starts at 10 h + 10 min + 6 min, or 10:16, and gets index 29
                // and the code HOS.
                list.push_back({int(list.size()), origin, name, name.left(3).toUpper(),
                                dirt ? "Dirt" : "Turf", firstPost});
            }
        }
        return list;
    }();
    return tracks;
}

} // namespace server
