#pragma once

#include <QStringList>

namespace sports {

inline const QString WHOLE_GAME = "G";

/// The periods that begin when the game does. The others close when the server stops offering them.
inline const QStringList START_PERIODS{WHOLE_GAME, "1H", "1P"};

} // namespace sports
