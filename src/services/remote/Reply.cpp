/*
 * Builds a Reply from the body of an exchange, or from a failure, and answers what callers ask of
 * it. Whatever cannot be read becomes an object with `success`, `cause` and `code`, so callers can
 * test one shape for both sources.
 */
#include "services/remote/Reply.h"

#include <QDomDocument>

#include <cmath>

namespace {

Reply decodeJson(const QByteArray& body)
{
    const Json json = Json::parse(body);
    return json.value().isUndefined() ? Reply::failure(QString::fromUtf8(body), Reply::UNREADABLE)
                                      : Reply(json);
}

} // namespace

Reply::Reply(const Json& json)
    : Json(json)
{
}

Reply Reply::fromBody(const QByteArray& body)
{
    if (body.isEmpty())
        return failure("", EMPTY_BODY);
    if (!body.startsWith('<'))
        return decodeJson(body);
    // Markup that is not well-formed XML, as many web pages are not, ends as UNREADABLE with the
    // page as its cause.
    if (!QDomDocument().setContent(body))
        return failure(QString::fromUtf8(body), UNREADABLE);

    // No screen reads XML, so the document itself is not kept.
    Reply reply;
    reply.m_xml = true;
    return reply;
}

Reply Reply::fromErrorBody(const QByteArray& body)
{
    return body.isEmpty() ? failure("", NO_CONNECTION) : decodeJson(body);
}

Reply Reply::failure(const QString& cause, int code)
{
    Reply reply(QJsonObject{{"success", false}, {"cause", cause}, {"code", code}});
    reply.m_fromTransport = true;
    return reply;
}

bool Reply::failed() const
{
    // QJsonValue compares the type too, so 0, null or the text "false" does not count as a
    // refusal.
    return (*this)["success"].value() == QJsonValue(false);
}

bool Reply::carries(const char* marks) const
{
    for (const QString& mark : QString::fromLatin1(marks).split(' ', Qt::SkipEmptyParts)) {
        const bool number = mark.endsWith('#');
        const bool map = mark.endsWith("{}");
        Json member = *this;
        // The suffix goes first, then the path is walked: "bet.id#" becomes "bet.id", looks up
        // `bet`, then `id` in it, and wants a number there.
        for (const QString& key : mark.chopped(number ? 1 : map ? 2 : 0).split('.'))
            member = member[key];
        const QJsonValue& value = member.value();
        // A flag names no record and counts no chips.
        const bool plain = value.isString() || value.isDouble();
        // With "#" a text will do as long as number() can read it, that is, does not give NaN.
        if (map ? !value.isObject() : !plain || (number && std::isnan(member.number())))
            return false;
    }
    return true;
}
