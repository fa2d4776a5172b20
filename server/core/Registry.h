#pragma once

#include "server/core/Call.h"

#include <variant>

namespace server {

inline constexpr QLatin1String apiPrefix("/api/v1/");

enum class Access { SignedIn, Anyone };

/// Returns the members of the reply, to which `success` true is added, or throws a Refusal.
using Action = std::function<QJsonObject(Call&)>;
using Handler = std::function<HttpResponse(Call&)>;
using Step = std::function<void(Context&)>;
/// A script for Database::runScript, or code.
using Migration = std::variant<const char*, Step>;
using DetailsPart = std::function<void(Call&, QJsonObject& reply)>;

struct Route {
    QByteArray method;
    QString path; ///< A final "*" matches anything.
    Access access;
    Handler handler;

    QString tailOf(const QString& requested) const
    {
        return requested.mid(path.size() - 1, path.endsWith('*') ? -1 : 0);
    }
};

HttpResponse jsonResponse(const QJsonObject& object, int status = 200);

/// Everything that the areas contribute to the server.
class Registry {
public:
    /// Actions of the REST interface. A path that does not begin with "/" lies under "/api/v1/".
    void get(const QString& path, Action action, Access access = Access::SignedIn);
    void post(const QString& path, Action action, Access access = Access::SignedIn);
    /// Something that is open to anyone and is no action: a picture, a file.
    void resource(const QByteArray& method, const QString& path, Handler handler);

    /// An area's tables and first rows. A database remembers how many of an area's migrations it has had,
    /// so a released one is never edited: append another.
    void schema(const QString& area, std::vector<Migration> migrations);
    /// A step that runs before every action and settles what has become due.
    void settlement(Step step);
    /// An addition to the reply of "users/details".
    void userDetails(DetailsPart part);

    const Route* find(const QByteArray& method, const QString& path) const;
    void migrate(Context& context) const;
    const std::vector<Step>& settlements() const { return m_settlements; }
    const std::vector<DetailsPart>& detailsParts() const { return m_detailsParts; }

private:
    void addAction(const QByteArray& method, const QString& path, Action action, Access access);
    void add(Route route);

    std::vector<Route> m_routes;
    std::vector<std::pair<QString, std::vector<Migration>>> m_schemas;
    std::vector<Step> m_settlements;
    std::vector<DetailsPart> m_detailsParts;
};

} // namespace server
