#pragma once

#include <QString>

/// The sign and the whole part of the value rounded to cents, which are not shown. "0.00" for NaN and the
/// infinities.
QString formatNumbers(double value, bool grouping = true);
/// "$" and the grouped amount.
QString formatChips(double value);
/// An amount in plain digits, as numberText writes it; "0.00", as formatNumbers writes it, when it is no
/// number.
QString plainAmount(double value);
QString stripCommas(QString text);
/// The whole number in an amount field, whatever "$" and commas it shows. 0 when there is none.
double typedAmount(QString text);
