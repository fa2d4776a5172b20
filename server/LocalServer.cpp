/*
 * Puts a Service behind HTTP on a thread of its own. The constructor starts a thread that runs
 * serve, which listens, hands the address or the error back through a promise, and only then opens
 * the Service and enters its event loop. Requests are answered in that loop, so the Service is
 * used by one thread and needs no lock here.
 */
#include "server/LocalServer.h"

#include "server/core/Registry.h"

#include <QAbstractHttpServer>
#include <QDir>
#include <QEventLoop>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QThread>

#include <future>

namespace server {
namespace {

/// The only class that knows Qt HTTP Server, whose interface changes between Qt versions.
class HttpFront : public QAbstractHttpServer {
public:
    /// Returns the address.
    QString listenOnLoopback(quint16 port)
    {
        auto* listener = new QTcpServer(this);
        if (!listener->listen(QHostAddress::LocalHost, port)) {
            throw std::runtime_error(
                QString("Cannot listen on port %1: %2").arg(port).arg(listener->errorString()).toStdString());
        }
        bind(listener);
        // Asks the listener for the port, since port 0 leaves the choice to the system.
        m_origin = QString("http://127.0.0.1:%1").arg(listener->serverPort());
        return m_origin;
    }

    void open(const Options& options)
    {
        try {
            // If the constructor throws, m_service stays empty, and answer() gives the kept
            // message with status 503 to each request.
            m_service.emplace(options);
        } catch (const std::exception& error) {
            m_failure = error.what();
        }
    }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        const HttpResponse response = answer(request);
        makeResponder(request, socket)
            .write(response.body, response.contentType, QHttpServerResponder::StatusCode(response.status));
        // True means handled, refusals included, so Qt does not turn to missingHandler.
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

private:
    HttpResponse answer(const QHttpServerRequest& request)
    {
        if (!m_service)
            return jsonResponse(Refusal(m_failure, Code::Internal).reply(), 503);

        using Method = QHttpServerRequest::Method;
        const Method method = request.method();
        return m_service->handle(
            {.method = method == Method::Get ? "GET" : (method == Method::Post ? "POST" : ""),
             .path = request.url().path(),
             .query = request.url().query(QUrl::FullyEncoded).toLatin1(),
             .body = request.body(),
             .origin = m_origin});
    }

    std::optional<Service> m_service;
    QString m_failure;
    QString m_origin;
};

void serve(const Options& options, quint16 port, std::promise<QString> address)
{
    QEventLoop loop;
    HttpFront front;
    try {
        address.set_value(front.listenOnLoopback(port));
    } catch (const std::exception&) {
        address.set_exception(std::current_exception());
        return;
    }
    front.open(options);
    loop.exec(); // Returns at once if the thread has been told to quit in the meantime.
}

} // namespace

LocalServer::LocalServer(Options options, quint16 port)
{
    // Checked before a thread exists, so this failure needs no clean-up.
    if (!QDir().mkpath(options.dataFolder) || !QFileInfo(options.dataFolder).isWritable())
        throw std::runtime_error("Cannot write to the data folder \"" + options.dataFolder.toStdString() +
                                 '"');

    std::promise<QString> promise;
    std::future<QString> address = promise.get_future();
    m_thread.reset(QThread::create(serve, std::move(options), port, std::move(promise)));
    m_thread->setObjectName("local server");
    m_thread->start();
    try {
        m_address = address.get();
    } catch (const std::exception&) {
        // The destructor does not run after a throwing constructor, and a QThread must not be
        // destroyed while it runs, so the thread is awaited here.
        m_thread->wait();
        throw;
    }
}

LocalServer::~LocalServer()
{
    // This only ends the event loop: if the database is still being opened, the wait lasts until
    // that is done.
    m_thread->quit();
    m_thread->wait();
}

} // namespace server
