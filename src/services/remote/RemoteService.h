#pragma once

#include "platform/Http.h"
#include "services/remote/RemoteAction.h"
#include "services/remote/Reply.h"

#include <QMap>

/// A text travels as it is, a list as repeated `name[]` fields, anything else as its JSON text.
using Params = QJsonObject;

struct RemoteServer {
    /// Scheme and host, without a trailing slash.
    QString path;
    /// Fields added to every call: `authToken` while there is a session.
    QMap<QString, QString> data;
    /// Log every request and reply.
    bool debug = false;
};

/// One exchange with the server.
struct Request {
    /// Without a query.
    QString url;
    /// "GET" or "POST".
    QString method;
    /// Every field that was sent.
    Form variables;
    /// The call's own fields.
    Form data;
    bool completed = false;
    bool isError = false;
    bool debug = false;
    bool confidential = false;
};

/// The REST client. It keeps no cache, never retries and cancels nothing.
class RemoteService : public QObject {
public:
    using Callback = std::function<void(const Request&, const Reply&)>;

    /// Later, while the owner lives, exactly one of the callbacks runs: `onResult` with whatever arrived,
    /// even an empty or unreadable body, or `onError` when the connection failed or the status was an error.
    std::shared_ptr<const Request> call(const RemoteServer& server, const RemoteAction& action, Params params,
                                        Owner owner, Callback onResult, Callback onError = {});
};
