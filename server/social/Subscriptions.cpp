#include "server/core/Registry.h"
#include "server/social/Social.h"

namespace server {
namespace {

// The local server sends no push messages; it only keeps track of where they would go.
constexpr const char* tables = R"(
    CREATE TABLE subscriptions (
        device   TEXT PRIMARY KEY,
        user_id  INTEGER NOT NULL REFERENCES users,
        platform TEXT NOT NULL,
        locale   TEXT NOT NULL
    );
)";

constexpr qsizetype longestToken = 4096;

// A device belongs to whoever subscribed it last.
QJsonObject subscribe(Call& call)
{
    call.db.run("REPLACE INTO subscriptions VALUES (?, ?, ?, ?)",
                {call.form.text("device", longestToken), call.user().id, call.form.text("platform"),
                 call.form.text("locale")});
    return {};
}

QJsonObject unsubscribe(Call& call)
{
    call.db.run("DELETE FROM subscriptions WHERE user_id = ? AND (? OR device = ?)",
                {call.user().id, !call.form.has("device"), call.form.optionalText("device", longestToken)});
    return {};
}

} // namespace

void addSubscriptions(Registry& registry)
{
    registry.schema("subscriptions", {tables});
    registry.post("casino/subscribe", subscribe);
    registry.post("casino/unsubscribe", unsubscribe);
}

} // namespace server
