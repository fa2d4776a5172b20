#pragma once

#include "server/core/Types.h"

#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace server {

/// A value for one "?" of a statement. Money is stored in cents, instants and durations in seconds,
/// enumerations by their number (so write those numbers out, and never change them).
class Parameter {
public:
    // NOLINTBEGIN(google-explicit-constructor)
    template <typename T>
    requires std::is_integral_v<T> || std::is_enum_v<T> Parameter(T number)
        : m_value(qint64(number))
    {
    }
    template <typename T>
    Parameter(const std::optional<T>& value)
        : m_value(value ? Parameter(*value).m_value : QVariant())
    {
    }
    Parameter(double number);
    Parameter(const QString& text);
    Parameter(const char* text);
    Parameter(const QByteArray& bytes);
    Parameter(Money amount);
    Parameter(Seconds duration);
    Parameter(Instant instant);
    // NOLINTEND(google-explicit-constructor)

    const QVariant& value() const { return m_value; }

private:
    QVariant m_value;
};

/// One row of a result, read by column name. NULL reads as 0 or the empty text; an unknown name throws.
class Row {
public:
    Row(QStringList columns, QVariantList values);

    bool isNull(const char* column) const { return value(column).isNull(); }
    qint64 integer(const char* column) const { return value(column).toLongLong(); }
    Id id(const char* column = "id") const { return integer(column); }
    bool flag(const char* column) const { return integer(column) != 0; }
    double real(const char* column) const { return value(column).toDouble(); }
    QString text(const char* column) const { return value(column).toString(); }
    Money money(const char* column) const { return Money::fromCents(integer(column)); }
    Instant instant(const char* column) const { return Instant(Seconds(integer(column))); }
    /// For enumerations and narrower integers.
    template <typename T>
    T as(const char* column) const
    {
        return static_cast<T>(integer(column));
    }

private:
    const QVariant& value(const char* column) const;

    QStringList m_columns;
    QVariantList m_values;
};

/// An SQLite file. Statements are literals, and every value is a bound parameter.
/// Each function throws std::runtime_error when SQLite reports an error.
class Database {
public:
    using Parameters = std::initializer_list<Parameter>;

    explicit Database(const QString& file);
    ~Database();

    /// Returns the number of rows changed.
    int run(const char* sql, Parameters parameters = {});
    /// Returns the id of the new row.
    Id insert(const char* sql, Parameters parameters = {});
    std::vector<Row> all(const char* sql, Parameters parameters = {});
    std::optional<Row> one(const char* sql, Parameters parameters = {});

    /// The rows as records: `db.all(toUser, "SELECT * FROM users")`.
    template <typename Read>
    auto all(Read read, const char* sql, Parameters parameters = {})
    {
        std::vector<std::invoke_result_t<Read, const Row&>> records;
        for (const Row& row : all(sql, parameters))
            records.push_back(read(row));
        return records;
    }

    template <typename Read>
    auto one(Read read, const char* sql, Parameters parameters = {})
    {
        const std::optional<Row> row = one(sql, parameters);
        return row ? std::optional(read(*row)) : std::nullopt;
    }

    /// Runs statements without parameters, each ending in a semicolon at the end of a line.
    void runScript(const char* script);

    /// Commits what `work` writes, or rolls it back if `work` throws. Transactions do not nest.
    void transaction(const std::function<void()>& work);

private:
    class Connection;
    std::unique_ptr<Connection> m_connection;
};

} // namespace server
