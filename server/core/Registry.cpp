/*
 * Collects what the areas register and keeps it in the order of registration. Actions are wrapped
 * into handlers that return JSON, so find() deals with one kind of route. migrate() brings the
 * database up to date area by area, using a stored count of the migrations already applied.
 */
#include "server/core/Registry.h"

namespace server {

HttpResponse jsonResponse(const QJsonObject& object, int status)
{
    return {status, "application/json", QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

void Registry::get(const QString& path, Action action, Access access)
{
    addAction("GET", path, std::move(action), access);
}

void Registry::post(const QString& path, Action action, Access access)
{
    addAction("POST", path, std::move(action), access);
}

void Registry::resource(const QByteArray& method, const QString& path, Handler handler)
{
    add({method, path, Access::Anyone, std::move(handler)});
}

void Registry::schema(const QString& area, std::vector<Migration> migrations)
{
    m_schemas.emplace_back(area, std::move(migrations));
}

void Registry::settlement(Step step)
{
    m_settlements.push_back(std::move(step));
}

void Registry::userDetails(DetailsPart part)
{
    m_detailsParts.push_back(std::move(part));
}

const Route* Registry::find(const QByteArray& method, const QString& path) const
{
    const auto found = std::ranges::find_if(m_routes, [&](const Route& route) {
        return route.method == method &&
               (route.path.endsWith('*') ? path.startsWith(route.path.chopped(1)) : path == route.path);
    });
    // Points into `m_routes`, so adding another route can invalidate it.
    return found == m_routes.end() ? nullptr : &*found;
}

void Registry::migrate(Context& context) const
{
    Database& db = context.db;
    db.run("CREATE TABLE IF NOT EXISTS schema_versions (area TEXT PRIMARY KEY, version INTEGER NOT NULL)");
    for (const auto& [area, migrations] : m_schemas) {
        const auto stored = db.one("SELECT version FROM schema_versions WHERE area = ?", {area});
        size_t version = stored ? stored->as<size_t>("version") : 0;
        if (version > migrations.size())
            throw std::runtime_error("The data folder was written by a newer version of Kavomark");

        // With 2 stored and 4 registered, the entries at index 2 and 3 run.
        while (version < migrations.size()) {
            const Migration& migration = migrations[version++];
            if (const auto* script = std::get_if<const char*>(&migration))
                db.runScript(*script);
            else
                std::get<Step>(migration)(context);
            // `version` already counts the migration that has just run. Saving it after each one
            // means that a migration that throws is not counted.
            db.run("INSERT OR REPLACE INTO schema_versions VALUES (?, ?)", {area, version});
        }
    }
}

void Registry::addAction(const QByteArray& method, const QString& path, Action action, Access access)
{
    // "users/details" becomes "/api/v1/users/details"; a path with a leading slash stays as it is.
    add({method, path.startsWith('/') ? path : apiPrefix + path, access,
         [action = std::move(action)](Call& call) {
             QJsonObject reply = action(call);
             // Set last, so it replaces a `success` from the action. A Refusal leaves before this
             // point.
             reply["success"] = true;
             return jsonResponse(reply);
         }});
}

void Registry::add(Route route)
{
    // A path that an earlier wildcard covers counts as taken, so register the exact path before
    // the wildcard.
    if (find(route.method, route.path))
        throw std::logic_error("Two handlers for " + route.path.toStdString());
    m_routes.push_back(std::move(route));
}

} // namespace server
