/*
 * Starts the server on a real socket and talks to it over HTTP, covering what in-process requests
 * would miss: large bodies, failing starts, a damaged database and quick shutdown. Each test gets
 * a temporary data folder and constructs its own servers from the shared options.
 */
#include "server/LocalServer.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTemporaryDir>

namespace server {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class LocalServerTest : public testing::Test {
protected:
    // A proxy configured on the machine could otherwise catch requests meant for the local server.
    LocalServerTest() { network.setProxy(QNetworkProxy::NoProxy); }

    /// A GET if there is no body.
    QJsonObject exchange(const QString& address, const QByteArray& body = {})
    {
        QNetworkRequest request{QUrl(address)};
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        const std::unique_ptr<QNetworkReply> reply(body.isEmpty() ? network.get(request)
                                                                  : network.post(request, body));
        // The reply arrives asynchronously, so the loop runs until it has finished and makes the
        // call blocking.
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        return QJsonDocument::fromJson(reply->readAll()).object();
    }

    // Must stay above `options`, whose initializer reads its path.
    QTemporaryDir folder;
    Options options{.dataFolder = folder.path(), .cheapPasswordHashing = true};
    QNetworkAccessManager network;
};

TEST_F(LocalServerTest, SpeaksOverASocketAndTakesBodiesOfMegabytes)
{
    const LocalServer server(options);
    const QString api = server.address() + "/api/v1/";
    // 25 bytes repeated 150'000 times make 3.75 MB. The real fields come after them, so sign-up
    // works only if the body is read to its end.
    const QByteArray padding = QByteArray("list%5B%5D=1%2C2%2C3%2C4&").repeated(150'000);
    const QString token = exchange(api + "auth/create",
                                   padding + "name=Ann&email=ann%40example.com&password=secret")["authToken"]
                              .toString();

    const QJsonObject friends = exchange(api + "users/friends?authToken=" + token);
    EXPECT_TRUE(friends["friends"][0]["photo"].toString().startsWith(server.address() + "/pictures/"));
}

TEST_F(LocalServerTest, SaysWhyItCannotStart)
{
    const LocalServer first(options);
    EXPECT_THAT([&] { LocalServer(options, QUrl(first.address()).port()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Cannot listen")));
    // /dev/null is no directory, so nothing can be created beneath it.
    EXPECT_THAT([] { LocalServer({.dataFolder = "/dev/null/data"}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("data folder")));
}

TEST_F(LocalServerTest, ReportsADamagedDatabaseToEveryRequest)
{
    QFile file(folder.filePath("server.sqlite"));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();

    // Construction must succeed despite the unreadable file; the fault is told in the reply.
    const LocalServer server(options);
    EXPECT_THAT(exchange(server.address() + "/api/v1/auth/test")["cause"].toString().toStdString(),
                HasSubstr("Cannot use the database"));
}

TEST_F(LocalServerTest, CanBeStoppedAtOnce)
{
    // Each server is destroyed at the end of its turn, before any request, and the next reuses the
    // folder.
    for (int i = 0; i < 5; ++i)
        const LocalServer server(options);
}

} // namespace
} // namespace server
