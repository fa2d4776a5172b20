/*
 * Turns an action and its parameters into a GET or POST, and the HTTP result into a Reply for one
 * of two callbacks. call() builds a Request first, then hands it to the platform's Http with a
 * closure that concludes it. The Request is shared between the caller and that closure, so the
 * caller sees `completed` and `isError` change when the result comes. Requests and good replies
 * are logged only for a debug server, failures regardless of it.
 */
#include "services/remote/RemoteService.h"

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "services/remote/RequestLog.h"

namespace {

// A text goes bare because its JSON form would carry quotes; true becomes "true".
QString fieldText(const Json& value)
{
    return value.value().isString() ? value.text() : value.stringify();
}

Form encodeFields(const Params& params)
{
    Form fields;
    for (const auto& [name, value] : Json(params).entries()) {
        if (!value.isList()) {
            fields.append({name, fieldText(value)});
            continue;
        }
        // The list ids = [3, 4] gives ids[]=3 and ids[]=4. An empty list adds no field at all.
        for (const Json& element : value.list())
            fields.append({name + "[]", fieldText(element)});
    }
    return fields;
}

// Takes the placeholder's value out of the parameters.
QString fillPath(const RemoteAction& action, Params& params)
{
    QString path = action.url;
    const QString name = action.placeholders.name;
    if (name.isEmpty())
        return path;
    // take() removes the parameter, so it is not sent again as a field. The encoding turns a slash
    // in the value into %2F, which keeps the value within one path segment.
    const QString value = params.contains(name) ? fieldText(params.take(name)) : action.placeholders.fallback;
    return path.replace('{' + name + '}', QUrl::toPercentEncoding(value));
}

Request makeRequest(const RemoteServer& server, const RemoteAction& action, Params params)
{
    Request request{.url = server.path + fillPath(action, params),
                    .method = QString(action.method).toUpper() == "POST" ? "POST" : "GET",
                    .debug = server.debug,
                    .confidential = action.confidential};
    // Must come after fillPath() and before the server's fields are merged, so that `data` holds
    // just what the caller passed.
    request.data = encodeFields(params);

    for (auto field = server.data.begin(); field != server.data.end(); ++field) {
        // On a clash of names the call's own field wins over the server's.
        if (!params.contains(field.key()))
            params.insert(field.key(), field.value());
    }
    // Keeps caches on the way from answering.
    if (request.method == "GET")
        params.insert("t", currentTime().toMSecsSinceEpoch());
    request.variables = encodeFields(params);
    return request;
}

Reply conclude(Request& request, const HttpResult& result)
{
    request.completed = true;
    request.isError = !result.ok();
    if (result.status == HttpResult::SecurityError) {
        RequestLog::securityError(request);
        return Reply::failure("Security Error", Reply::SECURITY_ERROR);
    }
    Reply reply = result.ok() ? Reply::fromBody(result.body) : Reply::fromErrorBody(result.body);
    if (request.isError)
        RequestLog::ioError(request, reply);
    else if (request.debug)
        RequestLog::result(request, reply);
    return reply;
}

} // namespace

std::shared_ptr<const Request> RemoteService::call(const RemoteServer& server, const RemoteAction& action,
                                                   Params params, Owner owner, Callback onResult,
                                                   Callback onError)
{
    auto request = std::make_shared<Request>(makeRequest(server, action, std::move(params)));
    if (request->debug)
        RequestLog::sent(*request);

    const auto finish = [request, owner = std::move(owner), onResult = std::move(onResult),
                         onError = std::move(onError)](const HttpResult& result) {
        // Concluded before the owner is checked: the flags are set and the log written even if
        // nobody is left to call.
        const Reply reply = conclude(*request, result);
        const Callback& callback = request->isError ? onError : onResult;
        if (callback && owner.alive())
            callback(*request, reply);
    };
    Http& http = Platform::current().http();
    if (request->method == "POST")
        http.post(request->url, request->variables, this, finish);
    else
        http.get(QUrl::fromEncoded(request->url.toUtf8() + '?' + encodeForm(request->variables)), this,
                 finish);
    return request;
}
