#include "server/core/Calendar.h"

#include <QLocale>
#include <QTimeZone>

namespace server {
namespace {

const QTimeZone& eastern()
{
    static const QTimeZone zone = [] {
        const QTimeZone named("America/New_York");
        return named.isValid() ? named : QTimeZone(-5 * 3600);
    }();
    return zone;
}

} // namespace

QDateTime toEastern(Instant instant)
{
    return toUtc(instant).toTimeZone(eastern());
}

QString displayTime(Instant instant)
{
    return QLocale::c().toString(toEastern(instant), "MMM d h:mm AP 'ET'");
}

} // namespace server
