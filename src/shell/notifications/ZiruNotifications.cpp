/*
 * Keeps the signed-in user's notifications in memory and in step with the server. Sign-in and a
 * language switch load them anew, and the user's leaving clears them. Marking and removing change
 * the memory at once, while the matching server calls run in the background, and
 * NotificationsRetrieved tells the open list to redraw.
 */
#include "shell/notifications/ZiruNotifications.h"

#include "shell/Call.h"
#include "shell/ZiruMain.h"
#include "shell/notifications/NotificationList.h"

ZiruNotifications::ZiruNotifications()
    : m_list([this] { return new NotificationList(*this); })
{
    on(&getMain(), &ZiruMain::signedIn, this, [this] { getNotifications(); });
    on(&getMain(), &ZiruMain::languageSwitched, this, [this] { getNotifications(); });
    on(&getMain(), &ZiruMain::userGone, this, [this] { m_records.clear(); });
}

void ZiruNotifications::getNotifications()
{
    if (!getMain().getUser().signedIn())
        return;
    Call(this, CasinoRemoteService::NOTIFICATIONS_MY, {{"into", getMain().locale()}})
        .inBackground()
        .latest(m_request)
        .send([this](const Reply& reply) {
            // The reply replaces the whole list; without this a reload would double every entry.
            m_records.clear();
            for (const Json& entry : reply["notifications"].list())
                m_records.push_back(KNotification::fromJson(entry));
            emit NotificationsRetrieved();
        });
}

void ZiruNotifications::ShowNotifications()
{
    getMain().showDialog(m_list->clip());
}

void ZiruNotifications::HideNotifications()
{
    closeIfOpen(m_list);
}

int ZiruNotifications::getNotificationsUnreadLength() const
{
    return int(std::ranges::count(m_records, false, &KNotification::read));
}

void ZiruNotifications::markAllRead()
{
    // Also ends a cycle: NotificationList::render calls this method, and the reply below emits the
    // signal that renders again.
    if (getNotificationsUnreadLength() == 0)
        return;
    const auto mark = [this] {
        for (KNotification& record : m_records)
            record.read = true;
    };
    // Marked now for the caller, and once more on the reply, since a reload in between may have
    // brought the records back as unread.
    mark();
    Call(this, CasinoRemoteService::NOTIFICATIONS_READ).inBackground().send([this, mark](const Reply&) {
        mark();
        emit NotificationsRetrieved();
    });
}

void ZiruNotifications::deleteNotification(const KNotification& notification)
{
    // The same three fields as the key in remNotification, so both remove the same set.
    Call(this, CasinoRemoteService::NOTIFICATIONS_DELETE,
         {{"event_id", notification.eventId},
          {"bet_type", notification.betType},
          {"bet_code", notification.betCode}})
        .inBackground()
        .send();
}

void ZiruNotifications::remNotification(const KNotification& notification)
{
    const auto keyOf = [](const KNotification& each) {
        return std::tuple(each.eventId, each.betType, each.betCode);
    };
    // The key is copied before anything is erased: `notification` may itself be one of the
    // records, which erase_if moves about.
    std::erase_if(m_records,
                  [&, key = keyOf(notification)](const KNotification& each) { return keyOf(each) == key; });
    emit NotificationsRetrieved();
}
