#pragma once

#include <QStringList>

#include <array>

namespace roulette {

/// Numbers are texts throughout, since "0" and "00" differ.
extern const QStringList RED_NUMBERS;
extern const QStringList BLACK_NUMBERS;
/// The pockets clockwise, starting at 00.
extern const QStringList NUMBERS_ROT_DIFS;

inline constexpr int POCKETS = 38;
inline constexpr double POCKET_DEGREES = 360.0 / POCKETS;
inline constexpr int STEPS_PER_SECOND = 30;
/// How far the wheel turns back with each step.
inline constexpr double WHEEL_DEGREES_PER_STEP = 3;

/// The number and the `count` pockets on either side of it, in wheel order.
QStringList neighbours(const QString& number, int count);

} // namespace roulette
