/*
 * Reports problems by posting the end of the debug log together with the user, version and app
 * address. Uncaught errors arrive by signal and are throttled; direct calls to reportProblem() are
 * not, and do not start the quiet time.
 */
#include "Utils/ExceptionLogger.h"

#include "Utils/Log.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/UncaughtErrors.h"

namespace {

constexpr int ENTRIES_SENT = 50;
constexpr Millis QUIET_TIME = 10s;

} // namespace

void ExceptionLogger::init(const QString& endpoint, const QString& userId)
{
    m_endpoint = endpoint;
    m_userId = userId;
    // A second init() would connect the slot again and log every error twice.
    connect(&UncaughtErrors::instance(), &UncaughtErrors::caught, this, &ExceptionLogger::onUncaughtError);
}

void ExceptionLogger::onUncaughtError(const QString& type, const QString& message)
{
    // Logged before the throttle, so an error that sends no report still shows up in the trace of
    // a later one.
    Utils::debugError("Uncaught Error!", type + ": " + message);
    if (m_lastReport && uptime() - *m_lastReport <= QUIET_TIME)
        return;
    m_lastReport = uptime();
    reportProblem(type);
}

void ExceptionLogger::reportProblem(const QString& errorType)
{
    // A failure while reporting ends in the log here, instead of escaping as one more error.
    try {
        const Platform& platform = Platform::current();
        const Form report{{"message", Utils::getDebugTrace(ENTRIES_SENT)},
                          {"userId", m_userId},
                          {"version", platform.device().runtimeVersion()},
                          {"error", errorType},
                          {"url", platform.device().appAddress()}};
        platform.http().post(m_endpoint, report, this, [](const HttpResult& result) {
            if (result.ok())
                Utils::debug(Utils::formatDateTime(currentTime()), QString::fromUtf8(result.body));
        });
    } catch (const std::exception& error) {
        Utils::debugError("CRITICAL!", error);
    }
}
