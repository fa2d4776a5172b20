/*
 * Wraps a QJsonValue so that lookups and conversions give a default where the value does not fit.
 * A failed lookup yields an undefined Json, which can be indexed again, so chains need no checks.
 * The numeric readers all build on number(), and list() builds on entries(), so a change in either
 * reaches the others.
 */
#include "Utils/Json.h"

#include "platform/Numbers.h"

#include <QJsonDocument>

Json::Json(QJsonValue value)
    : m_value(std::move(value))
{
}

Json::Json(const QJsonObject& map)
    : m_value(map)
{
}

Json Json::parse(const QByteArray& text)
{
    // Qt reads only maps and lists at the top.
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + text + ']').array();
    // Empty text leaves no element and "1,2" leaves two; both count as no JSON.
    return wrapped.size() == 1 ? Json(wrapped.first()) : Json();
}

Json Json::operator[](const QString& key) const
{
    return m_value[key];
}

QString Json::text() const
{
    if (m_value.isDouble()) {
        // Ids may be longer than a double holds.
        const qint64 whole = m_value.toInteger();
        // toInteger() gives 0 for a fraction such as 2.5 as well as for a real 0, so both go
        // through numberText().
        return whole != 0 ? QString::number(whole) : numberText(m_value.toDouble());
    }
    if (m_value.isBool())
        return m_value.toBool() ? "true" : "false";
    return m_value.toString();
}

double Json::number() const
{
    if (m_value.isString())
        return toNumber(m_value.toString());
    if (m_value.isBool() || m_value.isNull())
        return m_value.toBool() ? 1 : 0;
    return m_value.toDouble(NOT_A_NUMBER);
}

double Json::numberOr(double fallback) const
{
    const double value = number();
    // number() turns null into 0, so exists() is needed for null to get the fallback.
    return !exists() || std::isnan(value) ? fallback : value;
}

qint64 Json::integer() const
{
    return toInteger(number());
}

bool Json::truthy() const
{
    if (m_value.isString())
        return !m_value.toString().isEmpty();
    // Maps and lists are true even when empty.
    return isMap() || isList() || numberOr(0) != 0;
}

std::vector<Json> Json::list() const
{
    std::vector<Json> values;
    for (auto& entry : entries())
        values.push_back(std::move(entry.second));
    return values;
}

std::vector<std::pair<QString, Json>> Json::entries() const
{
    // A value is a list or a map, never both, so at least one of the two loops below has nothing
    // to do.
    std::vector<std::pair<QString, Json>> result;
    const QJsonArray elements = m_value.toArray();
    for (qsizetype i = 0; i < elements.size(); ++i)
        result.emplace_back(QString::number(i), elements.at(i));

    const QJsonObject members = m_value.toObject();
    QStringList keys = members.keys();
    const auto rank = [](const QString& key) {
        bool numeric = false;
        const qint64 number = key.toLongLong(&numeric);
        // False sorts before true, which puts numeric keys first: "10", "9", "a" become "9", "10",
        // "a". Other keys all rank equal, and the stable sort keeps their order.
        return std::pair(!numeric, number);
    };
    std::stable_sort(keys.begin(), keys.end(),
                     [&](const QString& a, const QString& b) { return rank(a) < rank(b); });
    for (const QString& key : std::as_const(keys))
        result.emplace_back(key, members.value(key));
    return result;
}

QString Json::stringify() const
{
    if (m_value.isDouble())
        return text();
    // QJsonDocument holds only a map or a list at the top, so the value is wrapped in a list and
    // the brackets are cut off again.
    const QByteArray wrapped = QJsonDocument(QJsonArray{m_value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.sliced(1, wrapped.size() - 2));
}
