#pragma once

#include "Utils/Json.h"
#include "platform/Http.h"

#include <QTcpServer>

/// A request as it arrived.
struct Heard {
    QByteArray method;
    QString path;
    QByteArray query;
    QByteArray body;
    Form fields;

    /// A null text when it was not sent.
    QString field(const QString& name) const;
    QStringList all(const QString& name) const;
};

struct Answer {
    QByteArray body;
    int status = 200;
    QByteArray contentType = "application/json";
};

/// What becomes of one request in place of the server's own answer.
struct Script {
    enum Kind { Substitute, Drop, Hold };

    Kind kind;
    /// Whether the server sees the request and acts on it all the same.
    bool serverActs;
    Answer answer;

    static Script reply(const QJsonObject& json) { return raw(Json(json).stringify().toUtf8()); }
    static Script refuse(const QString& cause = "Refused", int code = 1);
    static Script raw(const QByteArray& body, int status = 200)
    {
        return {Substitute, false, {body, status}};
    }
    /// The server acts, and the app gets this body.
    static Script garble(const QByteArray& body) { return {Substitute, true, {body}}; }
    static Script dropBefore() { return {Drop, false, {}}; }
    static Script dropAfter() { return {Drop, true, {}}; }
    /// The server acts, and its answer waits for Peer::release().
    static Script hold() { return {Hold, true, {}}; }
};

/// The other end of the app's socket. It speaks real HTTP on the test's own thread, records every request,
/// and passes it to a backend unless a script says otherwise. A path matches by its end: "auth/login".
class Peer : public QObject {
public:
    using Backend = std::function<Answer(const Heard&)>;

    explicit Peer(Backend backend);

    QString address() const;
    /// Applies to one request for that path, after `skip` others have passed.
    void script(const QString& path, Script script, int skip = 0);
    /// Runs as each request arrives, before it is answered.
    void watch(std::function<void(const Heard&)> watcher) { m_watcher = std::move(watcher); }
    /// Drops every request while true.
    void setUnreachable(bool unreachable) { m_unreachable = unreachable; }
    /// Sends the answers that are being held, oldest first.
    void release();
    int held() const { return int(m_held.size()); }

    /// All of them, for an empty path.
    QList<Heard> requests(const QString& path = {}) const;
    /// Throws when there has been none.
    Heard last(const QString& path) const;
    void forget() { m_heard.clear(); }

private:
    struct Planned {
        QString path;
        Script script;
        int skip;
    };

    void read(QTcpSocket& socket, QByteArray& buffer);
    void respond(QTcpSocket& socket, const Heard& request);
    std::optional<Script> takeScript(const Heard& request);

    Backend m_backend;
    std::function<void(const Heard&)> m_watcher;
    QTcpServer m_listener;
    QList<Heard> m_heard;
    QList<Planned> m_planned;
    QList<std::pair<QPointer<QTcpSocket>, Answer>> m_held;
    bool m_unreachable = false;
};
