#include "Utils/Amounts.h"

#include "platform/Numbers.h"

#include <cmath>

QString formatNumbers(double value, bool grouping)
{
    if (!std::isfinite(value))
        return "0.00";
    // The fraction alone is rounded, so that a value too large to count in cents keeps its digits.
    const double size = std::abs(value);
    double whole = std::floor(size);
    if (std::round((size - whole) * 100) >= 100)
        whole += 1;
    const QString digits = numberText(whole);
    return (value < 0 ? "-" : "") + (grouping ? groupDigits(digits) : digits);
}

QString formatChips(double value)
{
    return '$' + formatNumbers(value);
}

QString plainAmount(double value)
{
    return std::isfinite(value) ? numberText(value) : "0.00";
}

QString stripCommas(QString text)
{
    return text.remove(',');
}

double typedAmount(QString text)
{
    const double value = toNumber(stripCommas(text.remove('$')));
    return std::isnan(value) ? 0 : std::trunc(value);
}
