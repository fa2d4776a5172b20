/*
 * Turns logged values into text, joins those of one call into an entry and keeps the latest
 * entries in one list shared by the whole program. getDebugTrace() reads that list without
 * emptying it.
 */
#include "Utils/Log.h"

#include "platform/Numbers.h"

namespace Utils {

const bool jsDebug = KAVOMARK_LOG_REQUESTS;

namespace {

constexpr int LOG_CAPACITY = 121;

QStringList& traceLog()
{
    // Created on first use, so logging also works while other globals are still being initialised.
    static QStringList entries;
    return entries;
}

} // namespace

QString detail::logText(const QString& text)
{
    return text;
}

QString detail::logText(const char* text)
{
    return QString::fromUtf8(text);
}

QString detail::logText(const QStringList& texts)
{
    return texts.join(',');
}

QString detail::logText(const Json& value)
{
    if (!value.isList())
        return value.value().isString() ? value.text() : value.stringify();
    QStringList elements;
    // Nested lists are flattened by the recursion: ["a", ["b", "c"]] is logged as "a,b,c".
    for (const Json& element : value.list())
        elements.append(logText(element));
    return logText(elements);
}

QString detail::logText(const QObject* object)
{
    return object ? object->metaObject()->className() : "null";
}

QString detail::logText(const std::exception& error)
{
    return logText(error.what());
}

QString detail::logText(double number)
{
    return numberText(number);
}

void detail::append(const QStringList& values)
{
    traceLog().append(values.join(' '));
    // Each call adds one entry, so removing one is enough to stay within the capacity.
    if (traceLog().size() > LOG_CAPACITY)
        traceLog().removeFirst();
}

QString getDebugTrace(int count)
{
    const QStringList& entries = traceLog();
    // last() must not be asked for more entries than there are.
    return (count == 0 || count > entries.size() ? entries : entries.last(count)).join('\n');
}

QString formatDateTime(const QDateTime& time)
{
    return time.toLocalTime().toString("yyyy-MM-dd HH:mm:ss:zzz");
}

} // namespace Utils
