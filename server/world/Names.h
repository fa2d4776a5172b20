#pragma once

#include <QString>

namespace server {

// Invented names. For one seed, the indexes from 0 to 29 all give different names.

QString placeName(qint64 seed, int index);
QString mascotName(qint64 seed, int index);
/// Different for the indexes from 0 to 1,000.
QString personName(qint64 seed, int index);

/// "United", "Rovers": these repeat.
QString clubName(qint64 seed, int index);
/// Different for neighbouring numbers.
QString regionName(qint64 number);

} // namespace server
