/*
 * Gives a handler its form, the signed-in user and the JSON that describes a person.
 */
#include "server/core/Call.h"

#include "server/core/Credentials.h"

namespace server {

Call::Call(const Context& context, const HttpRequest& request, QString tail)
    : Context(context)
    , form(request.method == "POST" ? request.body : request.query)
    , pathTail(std::move(tail))
    , m_origin(request.origin)
{
}

const User& Call::user()
{
    // The session is looked up on first use and kept for the rest of the request, so a handler
    // that never asks for the user needs no session. A refusal leaves m_user empty.
    if (!m_user) {
        const std::optional<Token> session = findToken(*this, TokenKind::Session, form.raw("authToken"));
        require(session.has_value(), "Please sign in", Code::SessionExpired);
        m_user = getUser(*this, session->user);
    }
    return *m_user;
}

QString Call::photo(Id user) const
{
    return m_origin + "/pictures/avatar/" + idText(user) + ".svg";
}

QJsonObject Call::person(const User& user) const
{
    return {{"id", idText(user.id)}, {"name", user.name}, {"photo", photo(user.id)}};
}

} // namespace server
