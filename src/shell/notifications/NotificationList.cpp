/*
 * Draws one row for each record and connects its buttons. The constructor renders once, and each
 * NotificationsRetrieved renders again from a fresh copy of the records. A pressed button goes to
 * DoNotificationAction, which may change the records and so bring on another render, and the
 * dialog closes if that returns true.
 */
#include "shell/notifications/NotificationList.h"

#include "Utils/Buttons.h"
#include "Utils/DynamicText.h"
#include "Utils/Log.h"
#include "Utils/MeasuredRows.h"
#include "platform/TextField.h"
#include "shell/Phrases.h"
#include "shell/notifications/NotificationActions.h"
#include "shell/notifications/ZiruNotifications.h"

namespace {

constexpr const char* ROW = "shell/notifications/NotificationBoxNew";

void showMessage(Clip& row, const KNotification& notification)
{
    row.child("ShareButton").setVisible(notification.buttonShare());
    row.setProperty("category", notification.betType);
    Utils::setDynamicText(row.text("NotificationText"), notification.message);
    // Text of three lines or more takes the second frame of the background. The count is read from
    // the field, so the message must have been set before.
    row.child("BG").gotoAndStop(row.text("NotificationText").property("lineCount").toInt() >= 3 ? 2 : 1);
}

} // namespace

NotificationList::NotificationList(ZiruNotifications& notifications)
    : UserDialog("shell/notifications/NotificationsMC", &notifications)
    , m_notifications(notifications)
{
    showTexts({{"txtTitleText", "app-notifications", "Notifications"}});
    initializeI18N(this, [this] {
        txt(text("NoNotifications"), "app-message-no-notifications", "You have no notifications!");
    });
    on(&notifications, &ZiruNotifications::NotificationsRetrieved, this, [this] { render(); });
    // The records may have arrived before this dialog was made, and the signal tells only of later
    // changes.
    render();
}

void NotificationList::render()
{
    Utils::debugWarn("RENDER NOTIFICATIONS");
    // Comes before the copy, so that the copied records are already marked. The server's reply to
    // it emits the signal that renders again; by then nothing is unread, so no further call
    // follows and the cycle ends.
    m_notifications.markAllRead();
    // Both row callbacks share this copy, so their indexes hold even if the service's records are
    // cleared or erased meanwhile.
    const auto records = std::make_shared<const std::vector<KNotification>>(m_notifications.records());
    setMeasuredRows(
        child<RowList>("NotificationsContent"), this, std::ssize(*records), ROW,
        [records](Clip& row, int index) { showMessage(row, records->at(index)); },
        [this, records](Clip& row, int index) { fillRow(row, records->at(index)); });
}

void NotificationList::fillRow(Clip& row, const KNotification& notification)
{
    // Shows and connects a button, and returns it so that the caller can set its label. The
    // notification is captured by value, because the press comes long after fillRow has returned.
    const auto offer = [&](const char* name, NotificationButton button) -> Clip& {
        row.child(name).setVisible(true);
        return onButton(row.child(name), this, [this, notification, button] {
            if (DoNotificationAction(notification, button))
                close();
        });
    };
    using enum NotificationButton;
    // Share can stand beside any of the groups below, which exclude one another: Accept and
    // Decline, Yes and No, or Cancel with an optional OK.
    if (notification.buttonShare())
        offer("ShareButton", Share);
    if (notification.buttonsAcceptDecline()) {
        txtU(offer("ButtonAccept", Accept).text("txtText"), "app-button-accept", "Accept");
        txtU(offer("ButtonDecline", Decline).text("txtText"), "app-button-decline", "Decline");
    } else if (notification.buttonsYesNo()) {
        txtU(offer("ButtonYes", Yes).text("txtText"), "app-button-yes", "Yes");
        txtU(offer("ButtonNo", No).text("txtText"), "app-button-no", "No");
    } else {
        offer("ButtonCancel", Cancel);
        if (notification.buttonsOK())
            offer("ButtonOK", OK);
    }
}
