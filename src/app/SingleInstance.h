#pragma once

#include <QLocalServer>
#include <QLockFile>

#include <functional>

/// One app to a data folder. A second start hands its arguments to the first, as a phone would.
class SingleInstance {
public:
    using Listener = std::function<void(const QStringList&)>;

    /// Throws std::runtime_error if it is the first and cannot be reached.
    explicit SingleInstance(const QString& dataFolder);

    bool isFirst() const { return m_lock.isLocked(); }
    /// For the first. Nothing is heard before the event loop runs.
    void onInvoked(Listener listener) { m_listener = std::move(listener); }
    /// For any other. False if the first cannot be reached.
    bool handOver(const QStringList& arguments) const;

private:
    void listen();
    void accept();

    QLockFile m_lock;
    /// Holds the socket's name. That is random, so that nobody else can lie in wait there for a link's code.
    QString m_nameFile;
    QLocalServer m_server;
    Listener m_listener;
};
