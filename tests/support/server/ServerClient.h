#pragma once

#include "server/Service.h"
#include "server/core/Ledger.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QVariantMap>

#include <ostream>

namespace server {

/// A server on a fresh data folder, with a clock that moves only when told, spoken to without sockets.
class ServerClient {
public:
    /// Somebody who is signed in.
    struct Player {
        Id id = 0;
        QString token;
    };

    /// The clock starts on a Wednesday at noon, UTC.
    ServerClient();

    Instant now() const { return m_now; }
    void setNow(Instant now) { m_now = now; }
    void advance(Seconds time) { m_now += time; }
    /// Stops the server and starts it again on the same folder.
    void restart();

    /// A path that does not begin with "/" lies under "/api/v1/". Fields are encoded as the app does it:
    /// a list as repeated `name[]` fields, a map as JSON.
    QJsonObject get(const QString& path, const QVariantMap& fields = {});
    QJsonObject post(const QString& path, const QVariantMap& fields = {});
    QJsonObject get(const Player& player, const QString& path, QVariantMap fields = {});
    QJsonObject post(const Player& player, const QString& path, QVariantMap fields = {});
    HttpResponse send(const QByteArray& method, const QString& path, const QVariantMap& fields = {});

    static constexpr const char* password = "correct horse";
    /// Registers NAME@example.com with `password`.
    Player signUp(const QString& name = "ann");
    /// Signs in as one of the four simulated profiles (0 to 3), which are friends of each other.
    Player signInSocial(int profile = 0);

    /// What the ledger holds once everything due has been settled.
    double chips(const Player& player, Purse purse = Purse::Chips, Id room = 0);
    void grant(const Player& player, double chips, Purse purse = Purse::Chips, Id room = 0);
    /// The player's stored notifications, oldest first, once everything due has been settled.
    std::vector<Row> notifications(const Player& player);
    /// The texts in the outbox, oldest first.
    QStringList mails() const;

    /// Direct access to the database, in one transaction.
    void run(const std::function<void(Context&)>& work) { m_service->run(work); }
    QString dataFolder() const { return m_folder.path(); }

private:
    Player playerOf(const QJsonObject& signInReply);
    void settle() { get("auth/test"); }

    QTemporaryDir m_folder;
    Instant m_now;
    std::optional<Service> m_service;
};

/// The `code` of a failure reply; 0 for a success.
int refusalCode(const QJsonObject& reply);

inline void PrintTo(Money amount, std::ostream* out)
{
    *out << amount.text().toStdString();
}

} // namespace server
