#pragma once

#include "server/core/Types.h"

#include <QHash>
#include <QJsonDocument>
#include <QStringList>

#include <optional>
#include <vector>

namespace server {

/// The fields of a request. A reader throws a Refusal if its field is missing or is not of its type;
/// the optional readers only if it is there and is not.
class Form {
public:
    /// Decodes "application/x-www-form-urlencoded".
    explicit Form(const QByteArray& encoded);

    /// False for a field that is absent, empty or "null" (how the app sends a value it does not have).
    bool has(const char* name) const;

    /// As it was sent; empty if absent.
    QString raw(const char* name) const;
    /// Trimmed, and not empty.
    QString text(const char* name, qsizetype maxLength = 200) const;
    /// Trimmed; empty unless `has(name)`.
    QString optionalText(const char* name, qsizetype maxLength = 200) const;

    qint64 integer(const char* name) const;
    qint64 integer(const char* name, qint64 lowest, qint64 highest) const;
    std::optional<qint64> optionalInteger(const char* name) const;
    Id id(const char* name) const { return integer(name); }
    /// Finite.
    double number(const char* name) const;
    /// Of either sign, rounded to the cent.
    Money money(const char* name) const;
    /// More than 0.
    Money stake(const char* name) const;
    /// True for "1" and "true".
    bool flag(const char* name) const;
    /// An object or an array in JSON.
    QJsonDocument json(const char* name) const;

    /// The values of the repeated field `name[]`.
    QStringList list(const char* name) const;
    /// Ids sent as `name[]` or joined by commas, in their order and without repeats. Possibly none.
    std::vector<Id> ids(const char* name) const;

    /// Refuses the request because of this field.
    [[noreturn]] static void reject(const char* name);

private:
    QHash<QString, QStringList> m_fields;
};

} // namespace server
