/*
 * Writes the lines of an exchange to the debug log after taking the secrets out. Each function
 * passes its fields or reply through one of the two loggable() overloads, which share isSecret()
 * as the single rule on names. Fields are filtered by name, and JSON inside a field or reply is
 * filtered at every level. A reply is then also searched for the secret values that its own
 * request sent.
 */
#include "services/remote/RequestLog.h"

#include "Utils/Log.h"
#include "platform/Clock.h"

namespace {

bool isSecret(const QString& name)
{
    // Names are searched, not matched whole: "authToken" and "token[]" are secret, "tokenCount" is
    // not. `device` counts only as the entire name, so "deviceId" is kept.
    static const QRegularExpression secret(
        R"(token(\[\])?$|password|receipt|signature|purchase|^device$|link$)",
        QRegularExpression::CaseInsensitiveOption);
    return secret.match(name).hasMatch();
}

QJsonValue withoutSecrets(const Json& json)
{
    if (json.isList()) {
        QJsonArray list;
        for (const Json& element : json.list())
            list.append(withoutSecrets(element));
        return list;
    }
    // A plain value has no name to judge by; whoever holds its name has decided already.
    if (!json.isMap())
        return json.value();

    QJsonObject map;
    for (const auto& [name, value] : json.entries()) {
        // A failure's code is a number; a code from a link is a text.
        if (!isSecret(name) && !(name == "code" && value.value().isString()))
            map.insert(name, withoutSecrets(value));
    }
    return map;
}

Form loggable(const Request& request, const Form& fields)
{
    Form kept;
    for (const auto& [name, value] : request.confidential ? Form() : fields) {
        // encodeFields() sends a map as its JSON text, so a field can hide names of its own. The
        // value {"name":"A","password":"x"} is logged as {"name":"A"}.
        const Json nested = Json::parse(value.toUtf8());
        if (!isSecret(name))
            kept.append(
                {name, nested.isMap() || nested.isList() ? Json(withoutSecrets(nested)).stringify() : value});
    }
    return kept;
}

QString loggable(const Request& request, const Reply& reply)
{
    if (reply.isXml())
        return "[XML]";
    if (request.confidential && !reply.failed())
        return "{}";
    // A raw body cannot be searched by name.
    if (request.confidential || (reply.fromTransport() && reply.code() == Reply::UNREADABLE))
        return Json(QJsonObject{{"success", false}, {"code", reply["code"].value().toInt()}}).stringify();

    QString text = Json(withoutSecrets(reply)).stringify();
    for (const auto& [name, value] : request.variables) {
        // The values come from `variables`, which include the server's fields such as the session
        // token. An empty value must be skipped, since replace() finds an empty text at every
        // position and would fill the line with asterisks.
        if (isSecret(name) && !value.isEmpty())
            text.replace(value, "***");
    }
    return text;
}

QString address(const Request& request)
{
    return QUrl(request.url).toString(QUrl::RemoveUserInfo);
}

QString timeStamp()
{
    return Utils::formatDateTime(currentTime());
}

} // namespace

void RequestLog::sent(const Request& request)
{
    QJsonObject fields;
    // A JSON object holds one value for each name, so repeated fields are joined: ids[]=3 and
    // ids[]=4 show as "3,4".
    for (const auto& [name, value] : loggable(request, request.data))
        fields.insert(name, fields.contains(name) ? fields.value(name).toString() + ',' + value : value);
    Utils::debugInfo("   -> REST: Request", timeStamp(), request.method, address(request), Json(fields),
                     "\n     " + address(request) + '?' + encodeForm(loggable(request, request.variables)));
}

void RequestLog::result(const Request& request, const Reply& reply)
{
    Utils::debugWarn("   <- REST: Result", timeStamp(), address(request));
    Utils::debugInfo("     ", loggable(request, reply), "\n");
}

void RequestLog::ioError(const Request& request, const Reply& reply)
{
    Utils::debugWarn("      <- REST: IOError ", timeStamp(), address(request), loggable(request, reply));
}

void RequestLog::securityError(const Request& request)
{
    Utils::debugWarn("      <- REST: SecurityIOError ", timeStamp(), address(request));
}
