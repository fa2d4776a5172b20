/*
 * Sends GET and POST requests through one network manager, made on first use, and turns each
 * finished reply into a result for its callback. Both kinds pass through watch(), which counts the
 * request as open until it finishes and calls back only while the owner is alive.
 */
#include "platform/Http.h"

#include "platform/UncaughtErrors.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// When a connection drops before the reply, Qt rewinds the body and sends the request again, although the
// server may have acted on it. A body that cannot be rewound makes it report the failure instead.
class OneShotBody : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        // bytesAvailable() does not count QIODevice's own buffer, so bytes read ahead into it
        // would go missing from the total.
        open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_taken; }
    bool reset() override { return m_taken == 0; }

protected:
    qint64 readData(char* data, qint64 room) override
    {
        const qint64 count = std::min(room, bytesAvailable());
        std::copy_n(m_bytes.constData() + m_taken, count, data);
        m_taken += count;
        // For a sequential device -1 means the end, while 0 would mean that nothing is ready yet.
        return count > 0 ? count : -1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_taken = 0;
};

HttpResult resultOf(QNetworkReply& reply)
{
    const QByteArray body = reply.isReadable() ? reply.readAll() : QByteArray();
    switch (reply.error()) {
    case QNetworkReply::NoError: return {HttpResult::Ok, body};
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::InsecureRedirectError: return {HttpResult::SecurityError, {}};
    // An HTTP error such as 404 lands here too, and keeps the server's body for the caller.
    default: return {HttpResult::IoError, body};
    }
}

} // namespace

QByteArray encodeForm(const Form& form)
{
    // Not QUrlQuery: it leaves "+" as it is and takes a typed "%41" for "A".
    QByteArrayList fields;
    // The name "q" with the value "a b&c" becomes "q=a%20b%26c".
    for (const auto& [name, value] : form)
        fields.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return fields.join('&');
}

Http::Http() = default;
Http::~Http() = default;

QNetworkAccessManager& Http::network()
{
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    // Set on each call, so a changed timeout holds from the next request on.
    m_network->setTransferTimeout(int(m_idleTimeout.count()));
    return *m_network;
}

void Http::get(const QUrl& url, Owner owner, Callback callback)
{
    watch(network().get(QNetworkRequest(url)), std::move(owner), std::move(callback));
}

void Http::post(const QUrl& url, const Form& form, Owner owner, Callback callback)
{
    auto* body = new OneShotBody(encodeForm(form));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // Qt needs the length up front to send a sequential body unbuffered. If it buffered the body,
    // it could rewind its own copy and send that again.
    request.setHeader(QNetworkRequest::ContentLengthHeader, body->bytesAvailable());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    QNetworkReply* reply = network().post(request, body);
    // The body must last as long as the request reads from it, so it is deleted along with the
    // reply.
    body->setParent(reply);
    watch(reply, std::move(owner), std::move(callback));
}

void Http::watch(QNetworkReply* reply, Owner owner, Callback callback)
{
    ++m_openRequests;
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, owner = std::move(owner), callback = std::move(callback)] {
                --m_openRequests;
                // Deletion waits for the event loop, so resultOf() can still read the reply below.
                reply->deleteLater();
                if (owner.alive())
                    UncaughtErrors::guard([&] { callback(resultOf(*reply)); });
            });
}
