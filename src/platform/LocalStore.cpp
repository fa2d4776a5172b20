/*
 * Keeps each named record in a JSON file of its own. Nothing is cached: every access reads the
 * file again, so separate objects with the same name see each other's writes.
 */
#include "platform/LocalStore.h"

#include "platform/Platform.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

LocalStore::LocalStore(const QString& name)
    // Some names hold ids from the server; escaped, they cannot leave the folder.
    : m_path(Platform::current().dataFolder() + "/stores/" + QUrl::toPercentEncoding(name) + ".json")
{
}

QJsonObject LocalStore::read() const
{
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

QJsonValue LocalStore::value(const QString& key) const
{
    return read().value(key);
}

void LocalStore::set(const QString& key, const QJsonValue& value) const
{
    QJsonObject record = read();
    record.insert(key, value);

    // QSaveFile does not create missing folders.
    QDir().mkpath(QFileInfo(m_path).path());
    QSaveFile file(m_path);
    // Until commit() succeeds, the previous file stays in place, so a failure costs only the new
    // value.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(record).toJson()) < 0 || !file.commit())
        qWarning("Cannot save %s: %s", qPrintable(m_path), qPrintable(file.errorString()));
}
