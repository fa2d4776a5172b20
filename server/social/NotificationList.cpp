/*
 * Lets a user list his notifications, mark them read and delete them. All three handlers restrict
 * their SQL to the caller's own id, so a request can't reach another user's rows. `list` passes
 * its rows through `toJson`, which looks up the sender where there is one.
 */
#include "server/core/Registry.h"
#include "server/social/Social.h"

namespace server {
namespace {

QJsonObject toJson(Call& call, const Row& row)
{
    QJsonObject entry{{"id", row.id()},
                      {"bet_type", row.text("bet_type")},
                      {"bet_code", row.integer("bet_code")},
                      {"event_id", row.text("event_id")},
                      {"sender_id", ""},
                      {"message", row.text("message")},
                      {"read", row.flag("read")}};
    // An id of 0 means that nobody sent it. Then `sender_id` stays an empty string and `sender` is
    // left out.
    if (const Id sender = row.id("sender_id")) {
        entry["sender_id"] = idText(sender);
        entry["sender"] = call.person(getUser(call, sender));
    }
    return entry;
}

QJsonObject list(Call& call)
{
    const auto rows =
        call.db.all("SELECT * FROM notifications WHERE user_id = ? ORDER BY id DESC", {call.user().id});
    return {{"notifications", toJsonArray(rows, [&](const Row& row) { return toJson(call, row); })}};
}

QJsonObject markRead(Call& call)
{
    // It takes no selection: everything the caller has becomes read at once.
    call.db.run("UPDATE notifications SET read = 1 WHERE user_id = ?", {call.user().id});
    return {};
}

// Deleting what is already gone succeeds: answering a request may have removed it a moment earlier.
QJsonObject remove(Call& call)
{
    // The row is found by event, type and code, not by its own id, so several notifications that
    // agree in these go together.
    call.db.run(
        "DELETE FROM notifications WHERE user_id = ? AND event_id = ? AND bet_type = ? AND bet_code = ?",
        {call.user().id, call.form.text("event_id"), call.form.text("bet_type"),
         call.form.integer("bet_code")});
    return {};
}

} // namespace

void addNotificationList(Registry& registry)
{
    registry.get("users/notifications", list);
    registry.post("users/read_notifications", markRead);
    registry.post("users/delete_notification", remove);
}

} // namespace server
