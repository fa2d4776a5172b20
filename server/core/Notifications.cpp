/*
 * Stores a notification as a row for its reader.
 */
#include "server/core/Notifications.h"

namespace server {

void notify(Context& context, Id user, const Notification& notification)
{
    // Indexed by Topic, so the order must match that enum.
    static constexpr std::array topics{"Pitboss", "BetAFriend", "Sports", "Fantasy", "Horses"};
    // Selecting from `users` makes an unknown id or a house user insert nothing, without an error.
    context.db.run(
        "INSERT INTO notifications (user_id, bet_type, bet_code, event_id, sender_id, message, created_at) "
        "SELECT id, ?, ?, ?, ?, ?, ? FROM users WHERE id = ? AND NOT house",
        {topics.at(size_t(notification.topic)), notification.code, idText(notification.event),
         notification.sender, notification.message, context.now, user});
}

} // namespace server
