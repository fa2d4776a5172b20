#pragma once

#include "server/core/Types.h"

#include <vector>

namespace server {

enum class Origin { UnitedStates, Britain, Japan };

/// A racecourse. It holds one meeting a day, always at the same hour.
struct Track {
    /// The position in `allTracks`, which is part of every race's id.
    int index;
    Origin origin;
    QString name;
    QString code;
    QString surface;
    /// From the Eastern midnight to the first race.
    Seconds firstPost;
};

const std::vector<Track>& allTracks();

/// "us", "uk" or "jp".
QString originCode(Origin origin);

} // namespace server
