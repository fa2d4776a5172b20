#pragma once

#include "Utils/Json.h"

#include <QDateTime>
#include <QStringList>

/// The debug log: the last 121 entries, in memory. It travels with error reports, so no token, password, code
/// from a link or purchase data may be written to it.
namespace Utils {

/// Whether the REST client logs every request and reply: a setting of the build.
extern const bool jsDebug;

namespace detail {

QString logText(const QString& text);
QString logText(const char* text);
QString logText(const QStringList& texts);
QString logText(const Json& value);
QString logText(const QObject* object);
QString logText(const std::exception& error);
QString logText(double number);
template <std::integral Whole>
QString logText(Whole value)
{
    if constexpr (std::is_same_v<Whole, bool>)
        return value ? "true" : "false";
    else
        return QString::number(value);
}
void append(const QStringList& values);

} // namespace detail

template <typename... Values>
void log(const Values&... values)
{
    detail::append({detail::logText(values)...});
}
template <typename... Values>
void debug(const Values&... values)
{
    log("¬", values...);
}
template <typename... Values>
void debugInfo(const Values&... values)
{
    log("»", values...);
}
template <typename... Values>
void debugWarn(const Values&... values)
{
    log("#", values...);
}
template <typename... Values>
void debugError(const Values&... values)
{
    log("@", values...);
}

/// The last `count` entries (0 for all), oldest first, one to a line.
QString getDebugTrace(int count = 0);

/// "2024-03-05 09:04:07:045", in local time.
QString formatDateTime(const QDateTime& time);

} // namespace Utils
