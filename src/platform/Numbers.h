#pragma once

#include <QString>

#include <limits>

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// The shortest text that reads back as the same number, never in exponent form and never "-0".
QString numberText(double value);
/// As numberText, for a screen: empty when the value is no number, or no finite one.
QString plainNumber(double value);

/// The number that the whole text spells, blanks around it aside. An empty text is 0, anything else NaN.
double toNumber(const QString& text);

/// The value without its fraction. NaN gives 0, and what does not fit gives the nearest limit.
qint64 toInteger(double value);

/// Whole digits with a comma between each group of three.
QString groupDigits(QString digits);
