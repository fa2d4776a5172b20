#pragma once

#include "shell/rules/KNotification.h"
#include "shell/ui/UserDialog.h"

class ZiruNotifications;

/// The notifications as rows, each with the buttons that it calls for. It follows the records while it is
/// open.
class NotificationList : public UserDialog {
public:
    explicit NotificationList(ZiruNotifications& notifications);

private:
    void render();
    void fillRow(Clip& row, const KNotification& notification);

    ZiruNotifications& m_notifications;
};
