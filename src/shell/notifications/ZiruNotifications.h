#pragma once

#include "platform/View.h"
#include "shell/rules/KNotification.h"

/// The signed-in user's notifications. They change only when somebody asks: there is no periodic reload.
class ZiruNotifications : public QObject {
    Q_OBJECT

public:
    ZiruNotifications();

    /// Reloads the list from the server, if somebody is signed in.
    void getNotifications();
    void ShowNotifications();
    void HideNotifications();

    const std::vector<KNotification>& records() const { return m_records; }
    int getNotificationsLength() const { return int(m_records.size()); }
    int getNotificationsUnreadLength() const;

    /// Here at once, and on the server if there was anything unread.
    void markAllRead();
    /// Both take every notification with the same event, category and code: one on the server, one here.
    void deleteNotification(const KNotification& notification);
    void remNotification(const KNotification& notification);

signals:
    /// The records, or the number of unread ones, may have changed.
    void NotificationsRetrieved();

private:
    std::vector<KNotification> m_records;
    Handle m_request;
    Lazy<View> m_list;
};
