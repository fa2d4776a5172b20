/*
 * Serves HTTP on a loopback port and lets a test decide the fate of each request. read() gathers
 * bytes until a request is whole; respond() then records it, tells the watcher, asks takeScript()
 * for a plan and sends, holds or cuts off the answer. Plans wait in m_planned and are used once,
 * while held answers stay in m_held until release(). It is all driven by socket signals, so it
 * moves only while events are being processed.
 */
#include "support/peer/Peer.h"

#include <QTcpSocket>

#include <stdexcept>

namespace {

Form decodeForm(const QByteArray& encoded)
{
    // Plus signs must be replaced before the percent decoding, or an encoded plus would turn into
    // a space: "a%2Bb+c" gives "a+b c".
    const auto decode = [](QByteArray text) { return QUrl::fromPercentEncoding(text.replace('+', ' ')); };
    Form form;
    for (const QByteArray& field : encoded.split('&')) {
        // Fields without an equals sign or without a name are left out; an empty value is kept.
        if (const qsizetype equals = field.indexOf('='); equals > 0)
            form.append({decode(field.left(equals)), decode(field.mid(equals + 1))});
    }
    return form;
}

void send(QTcpSocket& socket, const Answer& answer)
{
    socket.write("HTTP/1.1 " + QByteArray::number(answer.status) +
                 " Status\r\nConnection: close\r\nContent-Type: " + answer.contentType +
                 "\r\nContent-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n" + answer.body);
    // Closes only after the written bytes have gone out. Each connection thus carries one answer,
    // as its header announces.
    socket.disconnectFromHost();
}

} // namespace

QString Heard::field(const QString& name) const
{
    return all(name).value(0);
}

QStringList Heard::all(const QString& name) const
{
    QStringList values;
    for (const auto& [key, value] : fields) {
        // A field sent empty must not come out null, because field() returns null for one that was
        // not sent.
        if (key == name)
            values.append(value.isNull() ? "" : value);
    }
    return values;
}

Script Script::refuse(const QString& cause, int code)
{
    // The refusal lies in the body alone; the HTTP status stays 200.
    return reply({{"success", false}, {"cause", cause}, {"code", code}});
}

Peer::Peer(Backend backend)
    : m_backend(std::move(backend))
{
    // Without a port given, the system picks a free one, which address() then reports.
    if (!m_listener.listen(QHostAddress::LocalHost))
        throw std::runtime_error(m_listener.errorString().toStdString());
    connect(&m_listener, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_listener.nextPendingConnection()) {
            // The socket deletes itself, which is why m_held refers to it through a QPointer.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this,
                    [this, socket, buffer = QByteArray()]() mutable { read(*socket, buffer); });
        }
    });
}

QString Peer::address() const
{
    return "http://127.0.0.1:" + QString::number(m_listener.serverPort());
}

void Peer::script(const QString& path, Script script, int skip)
{
    m_planned.append({path, std::move(script), skip});
}

void Peer::release()
{
    // The list is emptied before anything is sent. A client that has hung up in the meantime is
    // passed over.
    for (const auto& [socket, answer] : std::exchange(m_held, {})) {
        if (socket)
            send(*socket, answer);
    }
}

QList<Heard> Peer::requests(const QString& path) const
{
    QList<Heard> matching = m_heard;
    matching.removeIf([&](const Heard& request) { return !request.path.endsWith(path); });
    return matching;
}

Heard Peer::last(const QString& path) const
{
    const QList<Heard> matching = requests(path);
    if (matching.isEmpty())
        throw std::runtime_error("Nothing was sent to " + path.toStdString());
    return matching.last();
}

void Peer::read(QTcpSocket& socket, QByteArray& buffer)
{
    buffer += socket.readAll();
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    static const QRegularExpression length("content-length: (\\d+)",
                                           QRegularExpression::CaseInsensitiveOption);
    const QByteArray head = buffer.left(headEnd);
    // The 4 is the blank line's "\r\n\r\n". With the head ending at 100 and a length of 20, the
    // request is whole at 124 bytes. Without a Content-Length the number is 0, and the head alone
    // suffices.
    if (buffer.size() - headEnd - 4 < length.match(head).captured(1).toInt())
        return;

    const QByteArrayList requestLine = head.split(' ');
    const QByteArrayList target = requestLine.value(1).split('?');
    // The path is decoded here, but the query stays encoded, since decodeForm() must split it
    // first.
    Heard request{requestLine.first(), QUrl::fromPercentEncoding(target.first()), target.value(1),
                  buffer.mid(headEnd + 4)};
    request.fields = decodeForm(request.method == "GET" ? request.query : request.body);
    buffer.clear();
    respond(socket, request);
}

std::optional<Script> Peer::takeScript(const Heard& request)
{
    // Comes before the plans, so none is used up while the peer is unreachable.
    if (m_unreachable)
        return Script::dropBefore();
    for (qsizetype i = 0; i < m_planned.size(); ++i) {
        // The count falls only on a matching path: with a skip of 2, two such requests pass and
        // the third gets the script. An entry still counting does not hide a later one that is
        // due.
        if (request.path.endsWith(m_planned[i].path) && m_planned[i].skip-- <= 0)
            return m_planned.takeAt(i).script;
    }
    return std::nullopt;
}

void Peer::respond(QTcpSocket& socket, const Heard& request)
{
    m_heard.append(request);
    // Called before takeScript(), so a watcher can still script the very request it is shown.
    if (m_watcher)
        m_watcher(request);
    const std::optional<Script> script = takeScript(request);
    // The backend runs at most once per request, and not at all when the script keeps the server
    // from acting.
    const Answer real = !script || script->serverActs ? m_backend(request) : Answer();
    if (!script) {
        send(socket, real);
    } else if (script->kind == Script::Substitute) {
        send(socket, script->answer);
    } else if (script->kind == Script::Hold) {
        m_held.append({&socket, script->serverActs ? real : script->answer});
    } else {
        // Qt may ask for a GET again when nothing at all came back, so that one is cut off in mid-reply.
        if (request.method == "GET")
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n");
        socket.disconnectFromHost();
    }
}
