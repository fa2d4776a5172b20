#pragma once

#include "platform/Owner.h"

#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

/// Form fields in order; a name may repeat.
using Form = QList<std::pair<QString, QString>>;
QByteArray encodeForm(const Form& form);

struct HttpResult {
    enum Status { Ok, IoError, SecurityError };

    Status status;
    QByteArray body;

    bool ok() const { return status == Ok; }
};

/// The HTTP client. A callback runs once, after the call has returned, unless its owner has gone; the
/// request itself runs to its end either way. A POST is never sent twice.
class Http : public QObject {
public:
    using Callback = std::function<void(const HttpResult&)>;

    Http();
    ~Http() override;

    void get(const QUrl& url, Owner owner, Callback callback);
    void post(const QUrl& url, const Form& form, Owner owner, Callback callback);

    /// How long a request may go without a byte in either direction.
    void setIdleTimeout(std::chrono::milliseconds timeout) { m_idleTimeout = timeout; }
    int openRequests() const { return m_openRequests; }

private:
    QNetworkAccessManager& network();
    void watch(QNetworkReply* reply, Owner owner, Callback callback);

    std::unique_ptr<QNetworkAccessManager> m_network;
    std::chrono::milliseconds m_idleTimeout{30'000};
    int m_openRequests = 0;
};
