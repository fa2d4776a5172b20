#pragma once

#include <QJsonObject>

/// A named record of settings in the data folder. A missing or damaged one reads as empty.
class LocalStore {
public:
    explicit LocalStore(const QString& name);

    /// Undefined when the key is absent, so `value("soundsEnabled").toBool(true)` gives the default.
    QJsonValue value(const QString& key) const;
    /// Writes at once and atomically, keeping the other keys. An undefined value removes the key.
    void set(const QString& key, const QJsonValue& value) const;

private:
    QJsonObject read() const;

    QString m_path;
};
