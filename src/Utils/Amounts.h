#pragma once

#include <QString>

/// The sign and the whole part of the value rounded to cents, which are not shown. "0.00" for NaN.
QString formatNumbers(double value, bool grouping = true);
/// "$" and the grouped amount.
QString formatChips(double value);
QString stripCommas(QString text);
/// The whole number in an amount field, whatever "$" and commas it shows. 0 when there is none.
double typedAmount(QString text);
