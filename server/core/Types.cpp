/*
 * Writes an amount as text, with two decimals only if it has cents.
 */
#include "server/core/Types.h"

#include <QLocale>

namespace server {

QString Money::text() const
{
    const int decimals = m_cents % 100 == 0 ? 0 : 2;
    // The minus goes before the dollar sign, so the number is formatted without its own.
    return (m_cents < 0 ? "-$" : "$") + QLocale(QLocale::English).toString(std::abs(chips()), 'f', decimals);
}

} // namespace server
