/*
 * Converts between doubles, texts and integers, with fixed answers for NaN, infinities, blank text
 * and negative zero.
 */
#include "platform/Numbers.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

QString numberText(double value)
{
    if (std::isnan(value))
        return "NaN";
    return QString::number(value == 0 ? 0.0 : value, 'f', QLocale::FloatingPointShortest);
}

QString plainNumber(double value)
{
    return std::isfinite(value) ? numberText(value) : QString();
}

double toNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool valid = false;
    const double value = trimmed.toDouble(&valid);
    return valid && std::isfinite(value) ? value : NOT_A_NUMBER;
}

qint64 toInteger(double value)
{
    constexpr double limit = 9e18;
    // Casting a double beyond qint64's range, about 9.22e18, is undefined, so larger values stop
    // at the limit.
    return std::isnan(value) ? 0 : qint64(std::clamp(value, -limit, limit));
}

QString groupDigits(QString digits)
{
    // Works from the right: "1234567" becomes "1234,567", then "1,234,567".
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, ',');
    return digits;
}
