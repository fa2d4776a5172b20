/*
 * Runs SQL on an SQLite file through Qt. Statements go through Connection::execute, which takes a
 * prepared query from its cache, binds the parameters, executes it and lets a reader function copy
 * out the result before the query is released. Rows therefore own their values and stay valid when
 * the same statement runs again. Errors from Qt end up in Connection::fail, which throws.
 */
#include "server/core/Database.h"

#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace server {

Parameter::Parameter(double number)
    : m_value(number)
{
}

// Qt would store a default-constructed text as NULL.
Parameter::Parameter(const QString& text)
    : m_value(text.isNull() ? QString("") : text)
{
}

// A null pointer also becomes the empty text, because it passes through the constructor above.
Parameter::Parameter(const char* text)
    : Parameter(QString(text))
{
}

Parameter::Parameter(const QByteArray& bytes)
    : m_value(bytes)
{
}

Parameter::Parameter(Money amount)
    : Parameter(amount.cents())
{
}

Parameter::Parameter(Seconds duration)
    : Parameter(duration.count())
{
}

Parameter::Parameter(Instant instant)
    : Parameter(instant.time_since_epoch())
{
}

Row::Row(QStringList columns, QVariantList values)
    : m_columns(std::move(columns))
    , m_values(std::move(values))
{
}

const QVariant& Row::value(const char* column) const
{
    // If a join yields two columns of the same name, the first one is read, so give the other an
    // alias.
    const qsizetype index = m_columns.indexOf(QLatin1String(column));
    if (index < 0)
        throw std::logic_error(std::string("The result has no column ") + column);
    return m_values[index];
}

/// One of Qt's named connections, with its prepared statements.
class Database::Connection {
public:
    // Qt keeps connections in a global list by name; the object's address keeps the names of live
    // connections apart.
    Connection()
        : m_database(
              QSqlDatabase::addDatabase("QSQLITE", QString::asprintf("server-%p", static_cast<void*>(this))))
    {
    }

    ~Connection()
    {
        // The order matters: Qt wants no query or handle left on a connection when it is removed,
        // and the name must be copied before the handle is cleared.
        const QString name = m_database.connectionName();
        m_statements.clear();
        m_database = {};
        QSqlDatabase::removeDatabase(name);
    }

    void open(const QString& file)
    {
        m_database.setDatabaseName(file);
        if (!m_database.open())
            fail(m_database.lastError());
    }

    /// Runs a statement and returns what `read` takes from it.
    template <typename Read>
    auto execute(const char* sql, Parameters parameters, Read read)
    {
        QSqlQuery& query = prepared(sql);
        // Resets the statement even if exec or `read` throws. A cached SELECT left open could
        // otherwise hold its read lock. `read` must copy what it needs, as the result is gone on
        // return.
        const auto release = qScopeGuard([&] { query.finish(); });
        int position = 0;
        for (const Parameter& parameter : parameters)
            query.bindValue(position++, parameter.value());
        if (!query.exec())
            fail(query.lastError());
        return read(query);
    }

    void rollBack() { m_database.rollback(); }

private:
    // Statements are cached by their SQL text. References into a std::map survive later
    // insertions, so the one returned stays valid. A statement that fails to prepare throws before
    // it is stored.
    QSqlQuery& prepared(const char* sql)
    {
        if (const auto known = m_statements.find(sql); known != m_statements.end())
            return known->second;

        QSqlQuery query(m_database);
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            fail(query.lastError());
        return m_statements.emplace(sql, std::move(query)).first->second;
    }

    [[noreturn]] void fail(const QSqlError& error) const
    {
        throw std::runtime_error(QString("Cannot use the database %1: %2")
                                     .arg(m_database.databaseName(), error.text())
                                     .toStdString());
    }

    QSqlDatabase m_database;
    std::map<std::string, QSqlQuery, std::less<>> m_statements;
};

Database::Database(const QString& file)
    : m_connection(std::make_unique<Connection>())
{
    m_connection->open(file);
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    // SQLite keeps this setting per connection, so it has to be made at each opening.
    run("PRAGMA foreign_keys = ON");
}

Database::~Database() = default;

int Database::run(const char* sql, Parameters parameters)
{
    return m_connection->execute(sql, parameters, [](QSqlQuery& query) { return query.numRowsAffected(); });
}

Id Database::insert(const char* sql, Parameters parameters)
{
    return m_connection->execute(sql, parameters,
                                 [](QSqlQuery& query) { return query.lastInsertId().toLongLong(); });
}

std::vector<Row> Database::all(const char* sql, Parameters parameters)
{
    return m_connection->execute(sql, parameters, [](QSqlQuery& query) {
        const QSqlRecord record = query.record();
        QStringList columns;
        for (int column = 0; column < record.count(); ++column)
            columns.append(record.fieldName(column));

        std::vector<Row> rows;
        while (query.next()) {
            QVariantList values(columns.size());
            for (int column = 0; column < columns.size(); ++column)
                values[column] = query.value(column);
            rows.emplace_back(columns, std::move(values));
        }
        return rows;
    });
}

std::optional<Row> Database::one(const char* sql, Parameters parameters)
{
    // Reads the whole result and keeps its first row, so a query that could match many needs its
    // own LIMIT.
    std::vector<Row> rows = all(sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

void Database::runScript(const char* script)
{
    // Only a semicolon right before a line break separates statements, so one in the middle of a
    // line is left alone. The blank piece after the last separator is skipped.
    for (const QString& statement : QString(script).split(";\n")) {
        if (!statement.trimmed().isEmpty())
            run(qUtf8Printable(statement));
    }
}

void Database::transaction(const std::function<void()>& work)
{
    // Takes the write lock at once, so work that reads first and writes later cannot fail halfway
    // for want of it. It stands outside the try block, because a BEGIN that fails has started
    // nothing to roll back.
    run("BEGIN IMMEDIATE");
    try {
        work();
        // Inside the try block, so that a failed COMMIT is rolled back too and leaves no
        // transaction open for the next caller.
        run("COMMIT");
    } catch (...) {
        m_connection->rollBack();
        throw;
    }
}

} // namespace server
