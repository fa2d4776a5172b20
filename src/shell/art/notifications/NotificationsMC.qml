import QtQuick
import Kavomark
import Kavomark.Widgets

Dialog {
    objectName: "NotificationsMC"
    titleName: "txtTitleText"
    panelWidth: 1024
    panelHeight: 536

    List { id: list; objectName: "NotificationsContent"; width: 976; height: 420; spacing: 10; step: 70 }
    Icon { x: (bodyWidth - size) / 2; y: 120; size: 72; name: "bell"; tint: Theme.line; visible: list.count === 0 }
    Label {
        objectName: "NoNotifications"
        y: 204; width: bodyWidth; height: 44
        size: Theme.large; color: Theme.muted; align: Text.AlignHCenter
        visible: list.count === 0
    }
}
