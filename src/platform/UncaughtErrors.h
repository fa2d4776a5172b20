#pragma once

#include <QObject>

#include <exception>
#include <functional>

/// Where an exception ends that escaped a listener, timer or reply callback. The app carries on.
class UncaughtErrors : public QObject {
    Q_OBJECT

public:
    static UncaughtErrors& instance();

    /// Runs a callback of the app on behalf of the event loop.
    static void guard(const std::function<void()>& callback);

signals:
    void caught(const QString& type, const QString& message);
};
