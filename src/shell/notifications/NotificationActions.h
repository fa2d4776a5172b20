#pragma once

#include "shell/rules/KNotification.h"

enum class NotificationButton { Accept, Decline, Yes, No, OK, Cancel, Share };

/// Does what the button of that notification's row means, and deletes the notification if that has dealt with
/// it. True when the list is to close.
bool DoNotificationAction(const KNotification& notification, NotificationButton button);
