/*
 * Answers push and link requests without any network. Results come through zero-delay timers, so
 * callers get them after their own call has returned, as from a real service.
 */
#include "desktop/SimulatedMessaging.h"

#include "Utils/Json.h"
#include "platform/Clock.h"
#include "platform/LocalStore.h"

#include <QUuid>

namespace desktop {

void SimulatedPushMessaging::checkStoreServices(Owner owner, std::function<void(Availability)> done)
{
    after(std::move(owner), 0ms, [done = std::move(done)] { done(Availability::Success); });
}

void SimulatedPushMessaging::requestToken(Owner owner, TokenCallback done)
{
    after(std::move(owner), 0ms, [done = std::move(done)] {
        // The token is made once and then read back, so later requests get the same 32 hex digits.
        const LocalStore record("SimulatedPush");
        if (record.value("device").toString().isEmpty())
            record.set("device", QUuid::createUuid().toString(QUuid::Id128));
        done(record.value("device").toString(), {});
    });
}

std::optional<QJsonObject> SimulatedPushMessaging::payloadOf(const QStringList& arguments) const
{
    // `value(0)` tolerates an empty argument list, where `at(0)` would not.
    const Json payload = Json::parse(arguments.value(0).toUtf8());
    return payload.isMap() ? std::optional(payload.value().toObject()) : std::nullopt;
}

void SimulatedLinkService::resolveClick(const QString& argument)
{
    // Takes everything after the first '=', so a link with an '=' of its own stays whole:
    // `id=a%3Db=c` gives `a=b=c`.
    report(QUrl::fromPercentEncoding(argument.section('=', 1).toUtf8()));
}

void SimulatedLinkService::report(const QString& link)
{
    m_report = after(this, 0ms, [this, link] {
        emit succeeded(Json(QJsonObject{{"$canonical_url", link}}).stringify());
    });
}

} // namespace desktop
