#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

namespace server {

struct Context;

struct HttpRequest {
    QByteArray method;
    QString path;
    QByteArray query; ///< Still percent-encoded, without the "?".
    QByteArray body;
    QString origin; ///< "http://127.0.0.1:PORT", for picture addresses.
};

struct HttpResponse {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
};

struct Options {
    QString dataFolder;
    /// Called on the thread that the service runs on.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
    bool cheapPasswordHashing = false; ///< For tests only.
    bool dailyBonus = true; ///< Tests of other things go without, so that balances stay as they expect.
};

/// The whole server without sockets. Each instance stays on the thread that made it.
class Service {
public:
    /// Opens the database and brings it up to date. Throws std::runtime_error with a plain message.
    explicit Service(Options options);
    ~Service();

    /// Never throws: whatever goes wrong is a failure reply, and leaves the database as it was.
    HttpResponse handle(const HttpRequest& request);

    /// Runs `work` in one transaction, outside any request: how tests arrange and inspect the state.
    void run(const std::function<void(Context&)>& work);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace server
