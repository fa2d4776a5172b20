#pragma once

#include "platform/Clock.h"

/// Posts the end of the debug log to the server when something goes wrong: for uncaught errors at most once
/// in ten seconds, and for every problem that is reported by hand.
class ExceptionLogger : public QObject {
public:
    /// Starts listening for uncaught errors.
    void init(const QString& endpoint, const QString& userId);
    void updateUser(const QString& userId) { m_userId = userId; }
    /// `errorType` is the name of the error's type, such as "SyntaxError".
    void reportProblem(const QString& errorType);

private:
    void onUncaughtError(const QString& type, const QString& message);

    QString m_endpoint;
    QString m_userId;
    std::optional<Millis> m_lastReport;
};
