#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <vector>

/// A forgiving view of a JSON value. Nothing that is missing or of the wrong type can make a reader fail:
/// `reply["player"]["facebook"]["id"].text()` is simply null when there is no such thing.
class Json {
public:
    Json() = default;
    Json(QJsonValue value);       // NOLINT(google-explicit-constructor)
    Json(const QJsonObject& map); // NOLINT(google-explicit-constructor)
    /// Undefined when the text is no JSON.
    static Json parse(const QByteArray& text);

    Json operator[](const QString& key) const;
    /// Neither missing nor null.
    bool exists() const { return !m_value.isUndefined() && !m_value.isNull(); }
    bool has(const QString& key) const { return (*this)[key].exists(); }
    bool isMap() const { return m_value.isObject(); }
    bool isList() const { return m_value.isArray(); }
    const QJsonValue& value() const { return m_value; }

    /// A text as it is, a number in plain digits, a flag as "true" or "false". Otherwise a null text.
    QString text() const;
    /// A number, a text that spells one, a flag as 1 or 0, null as 0. Otherwise NaN.
    double number() const;
    /// As number(), with `fallback` for null and for what is no number.
    double numberOr(double fallback) const;
    /// Without its fraction; 0 for what is no number.
    qint64 integer() const;
    /// False for false, 0, null, the empty text and what is missing. The text "0" is true.
    bool truthy() const;

    /// The elements of a list, or the values of a map in the order of entries().
    std::vector<Json> list() const;
    /// The members of a map, numeric keys first and by value. For a list, the indexes are the keys.
    std::vector<std::pair<QString, Json>> entries() const;

    /// Compact JSON text.
    QString stringify() const;

private:
    QJsonValue m_value{QJsonValue::Undefined};
};
