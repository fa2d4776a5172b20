#pragma once

#include <QByteArray>

namespace server {

/// A square portrait in SVG, always the same for the same seed.
QByteArray drawAvatar(qint64 seed);

} // namespace server
