/*
 * Drives the server within the process, without a socket. get() and post() build their request in
 * send(), pass it to m_service and parse the reply as JSON. Signing in ends in playerOf(), whose
 * Player supplies the authToken for later requests. chips(), grant() and notifications() go past
 * the HTTP interface and work on the server's state through run(). The time in m_now and the data
 * in m_folder belong to the client, so they survive restart().
 */
#include "support/server/ServerClient.h"

#include "server/core/Credentials.h"

#include <QDir>

namespace server {
namespace {

QString fieldText(const QVariant& value)
{
    // Plain decimals with no more digits than needed: a million is sent as 1000000, not as 1e+06.
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    const QJsonDocument document = QJsonDocument::fromVariant(value);
    // Only maps and lists make a document, and these go out as JSON. For a simple value the
    // document is null and its text is used.
    return document.isNull() ? value.toString() : document.toJson(QJsonDocument::Compact);
}

QByteArray encode(const QVariantMap& fields)
{
    QByteArrayList pairs;
    const auto add = [&](const QString& name, const QVariant& value) {
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(fieldText(value)));
    };
    for (const auto& [name, value] : fields.asKeyValueRange()) {
        // A list becomes one field per element: ids with 1 and 2 is sent as ids[]=1 and ids[]=2,
        // the brackets percent-encoded. An empty list sends nothing.
        if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList) {
            for (const QVariant& element : value.toList())
                add(name + "[]", element);
        } else {
            add(name, value);
        }
    }
    return pairs.join('&');
}

} // namespace

// A fixed starting time keeps results independent of the day on which the tests run.
ServerClient::ServerClient()
    : m_now(toInstant(QDateTime({2031, 3, 12}, {12, 0}, Qt::UTC)))
{
    restart();
}

void ServerClient::restart()
{
    // The service asks for the time through this function, so a change of m_now takes effect
    // without a restart.
    m_service.emplace(Options{m_folder.path(), [this] { return toUtc(m_now); }, true, false});
}

QJsonObject ServerClient::get(const QString& path, const QVariantMap& fields)
{
    return QJsonDocument::fromJson(send("GET", path, fields).body).object();
}

QJsonObject ServerClient::post(const QString& path, const QVariantMap& fields)
{
    return QJsonDocument::fromJson(send("POST", path, fields).body).object();
}

QJsonObject ServerClient::get(const Player& player, const QString& path, QVariantMap fields)
{
    // Set on the method's own copy of the fields, so the caller's map stays as it was. It replaces
    // any authToken given there.
    fields["authToken"] = player.token;
    return get(path, fields);
}

QJsonObject ServerClient::post(const Player& player, const QString& path, QVariantMap fields)
{
    fields["authToken"] = player.token;
    return post(path, fields);
}

HttpResponse ServerClient::send(const QByteArray& method, const QString& path, const QVariantMap& fields)
{
    // A path with a leading slash is taken as it is, such as "/sim/social/token"; any other lies
    // under /api/v1/.
    HttpRequest request{.method = method,
                        .path = path.startsWith('/') ? path : "/api/v1/" + path,
                        .origin = "http://127.0.0.1:1"};
    (method == "GET" ? request.query : request.body) = encode(fields);
    return m_service->handle(request);
}

ServerClient::Player ServerClient::signUp(const QString& name)
{
    return playerOf(
        post("auth/create",
             {{"name", name}, {"email", name + "@example.com"}, {"password", password}, {"remember", 1}}));
}

// Takes three steps: the simulated network lists its profiles, issues a token for the chosen one,
// and the server accepts that token as a sign-in.
ServerClient::Player ServerClient::signInSocial(int profile)
{
    const QString id = get("/sim/social/profiles").value("profiles")[profile]["id"].toString();
    const QString token = post("/sim/social/token", {{"id", id}})["token"].toString();
    return playerOf(post("auth/facebook", {{"token", token}}));
}

ServerClient::Player ServerClient::playerOf(const QJsonObject& signInReply)
{
    // Stops here with the server's cause, rather than letting a test go on with a player who has
    // no session.
    if (refusalCode(signInReply) != 0)
        throw std::runtime_error("Signing in failed: " + signInReply["cause"].toString().toStdString());

    // Not through the user details, whose first request of a day has effects of its own.
    Player player{.token = signInReply["authToken"].toString()};
    run([&](Context& context) {
        player.id = findToken(context, TokenKind::Session, player.token).value().user;
    });
    return player;
}

double ServerClient::chips(const Player& player, Purse purse, Id room)
{
    settle();
    Money amount;
    run([&](Context& context) { amount = balance(context, {player.id, purse, room}); });
    return amount.chips();
}

void ServerClient::grant(const Player& player, double chips, Purse purse, Id room)
{
    run([&](Context& context) {
        // The sum becomes Money by rounding and is posted as an entry of its own kind, not written
        // over a balance.
        postEntry(context, {{player.id, purse, room}, Money::rounded(chips), EntryKind::Grant});
    });
}

std::vector<Row> ServerClient::notifications(const Player& player)
{
    settle();
    std::vector<Row> rows;
    run([&](Context& context) {
        // Without ORDER BY, SQL promises no order, and tests could not rely on positions.
        rows = context.db.all("SELECT * FROM notifications WHERE user_id = ? ORDER BY id", {player.id});
    });
    return rows;
}

QStringList ServerClient::mails() const
{
    QStringList texts;
    for (const QFileInfo& entry : QDir(m_folder.filePath("outbox")).entryInfoList(QDir::Files, QDir::Name)) {
        if (QFile file(entry.filePath()); file.open(QFile::ReadOnly))
            texts.append(file.readAll());
    }
    return texts;
}

int refusalCode(const QJsonObject& reply)
{
    // 0 means success. A failure without a numeric code gives -1, as does the empty object that
    // get() and post() return for a body that is no JSON object.
    return reply["success"].toBool() ? 0 : reply["code"].toInt(-1);
}

} // namespace server
