/*
 * Joins the areas, the database and the handling of requests. The constructor opens the database,
 * lets the areas register and then migrates. For a request, handle finds the route, and
 * State::answer settles what is due before it runs the handler. A standard exception or Refusal
 * from there becomes a reply, whereas run passes exceptions on to its caller.
 */
#include "server/Service.h"

#include "server/Areas.h"
#include "server/core/Credentials.h"
#include "server/core/Registry.h"

#include <QDir>

namespace server {
namespace {

QString databaseFile(const QString& folder)
{
    // An empty name is refused, since QDir would take it for the working directory.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        throw std::runtime_error("Cannot create the data folder \"" + folder.toStdString() + '"');
    return QDir(folder).filePath("server.sqlite");
}

} // namespace

struct Service::State {
    explicit State(Options given)
        : options(std::move(given))
        , db(databaseFile(options.dataFolder))
    {
    }

    Context context() { return {options, db, toInstant(options.now())}; }

    /// Each step has a transaction of its own, so that neither a refused request nor another area's
    /// fault undoes it.
    void settle(Context& context)
    {
        for (const Step& step : registry.settlements()) {
            try {
                db.transaction([&] { step(context); });
            } catch (const std::exception& error) {
                qWarning("Settling failed: %s", error.what());
            }
        }
    }

    HttpResponse answer(const Route& route, const HttpRequest& request)
    {
        Context shared = context();
        // Other paths go straight to their handler. Settling comes first so that the handler works
        // on settled data.
        if (request.path.startsWith(apiPrefix))
            settle(shared);

        HttpResponse response;
        db.transaction([&] {
            Call call(shared, request, route.tailOf(request.path));
            if (route.access == Access::SignedIn)
                call.user();
            response = route.handler(call);
        });
        return response;
    }

    // Must stay ahead of db: members are initialised in the order of declaration, and db takes its
    // path from options.
    Options options;
    Database db;
    Registry registry;
};

Service::Service(Options options)
    : m_state(std::make_unique<State>(std::move(options)))
{
    initialiseCryptography();
    addAreas(m_state->registry);
    // Has to follow addAreas, which fills the registry that is migrated here.
    run([this](Context& context) { m_state->registry.migrate(context); });
}

// Defined here because destroying the unique_ptr needs State to be complete, which it is not in
// the header.
Service::~Service() = default;

HttpResponse Service::handle(const HttpRequest& request)
{
    const Route* route = m_state->registry.find(request.method, request.path);
    if (!route)
        return jsonResponse(Refusal("No such action", Code::NotFound).reply(), 404);

    try {
        return m_state->answer(*route, request);
    } catch (const Refusal& refusal) {
        // Status 200: the app acts on the code only when the exchange itself has succeeded.
        return jsonResponse(refusal.reply());
    } catch (const std::exception& error) {
        // The details go to the log only; the client gets a general sentence, whereas a Refusal
        // reaches it in its own words.
        qWarning("%s failed: %s", qPrintable(route->path), error.what());
        return jsonResponse(Refusal("The server could not do that", Code::Internal).reply(), 500);
    }
}

void Service::run(const std::function<void(Context&)>& work)
{
    Context context = m_state->context();
    m_state->db.transaction([&] { work(context); });
}

} // namespace server
