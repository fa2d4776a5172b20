/*
 * Converts instants to Eastern time for display and finds the instants at which Eastern days and
 * weeks begin.
 */
#include "server/core/Calendar.h"

#include <QLocale>
#include <QTimeZone>

namespace server {
namespace {

const QTimeZone& eastern()
{
    static const QTimeZone zone = [] {
        const QTimeZone named("America/New_York");
        // Without time zone data, a fixed five hours behind UTC is used, which ignores daylight
        // saving time.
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

Instant dayStart(Instant instant, int offset)
{
    // Counts in calendar days, not in steps of 24 hours, so the result is still a day's start
    // across a clock change.
    return toInstant(toEastern(instant).date().addDays(offset).startOfDay(eastern()));
}

Instant weekStart(Instant instant, int offset)
{
    // dayOfWeek runs from 1 for Monday to 7 for Sunday: on a Wednesday with offset 0 this is 1 -
    // 3, two days back.
    return dayStart(instant, 7 * offset + 1 - toEastern(instant).date().dayOfWeek());
}

} // namespace server
