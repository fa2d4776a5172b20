#pragma once

#include "server/core/Context.h"
#include "server/core/Form.h"
#include "server/core/Refusal.h"
#include "server/core/Users.h"

#include <QJsonArray>
#include <QJsonObject>

namespace server {

/// One request, as its handler sees it.
class Call : public Context {
public:
    Call(const Context& context, const HttpRequest& request, QString tail);

    /// Whoever `authToken` belongs to. Refuses with Code::SessionExpired if that is nobody.
    const User& user();

    /// The address of a user's picture. It holds this run's port, so it must never be stored.
    QString photo(Id user) const;
    /// {id, name, photo}: how a user appears in replies.
    QJsonObject person(const User& user) const;

    const Form form;
    /// What stood in place of the "*" of the route's path.
    const QString pathTail;

private:
    QString m_origin;
    std::optional<User> m_user;
};

/// A list for a reply: `toJsonArray(users, [&](const User& user) { return call.person(user); })`.
template <typename Range, typename Convert>
QJsonArray toJsonArray(const Range& range, Convert convert)
{
    QJsonArray array;
    for (const auto& element : range)
        array.append(convert(element));
    return array;
}

} // namespace server
