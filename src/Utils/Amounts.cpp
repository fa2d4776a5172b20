#include "Utils/Amounts.h"

#include "platform/Numbers.h"

QString formatNumbers(double value, bool grouping)
{
    if (!std::isfinite(value))
        return "0.00";
    const QString digits = QString::number(std::floor(std::round(std::abs(value) * 100) / 100), 'f', 0);
    return (value < 0 ? "-" : "") + (grouping ? groupDigits(digits) : digits);
}

QString formatChips(double value)
{
    return '$' + formatNumbers(value);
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
