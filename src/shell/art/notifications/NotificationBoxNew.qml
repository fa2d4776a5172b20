import QtQuick
import Kavomark

Clip {
    id: root

    property int index
    property string category
    readonly property color accent: ({Pitboss: "#c79bff", BetAFriend: Theme.info, Sports: Theme.won, Fantasy: Theme.gold,
                                      Horses: "#ffab6b"})[category] ?? Theme.muted

    height: Math.max(60, message.implicitHeight + 14)

    // The second frame is for a message of three lines or more.
    Box { objectName: "BG"; anchors.fill: parent; totalFrames: 2; radius: frame === 2 ? 12 : 8; color: Theme.row }
    Box { y: 8; width: 4; height: root.height - 16; radius: 2; color: root.accent }
    Button {
        id: share
        objectName: "ShareButton"
        x: 14; anchors.verticalCenter: parent.verticalCenter; width: 126; height: 44
        kind: "quiet"; icon: "share"; text: "SHARE"; textSize: Theme.small
    }
    Label {
        id: message
        objectName: "NotificationText"
        x: share.visible ? 154 : 14; anchors.verticalCenter: parent.verticalCenter; width: 637
        size: Theme.small; wrap: true
    }

    // The code labels the other answers in capitals; these three, labelled here, match them.
    component Answer: Button { width: 136; height: 44; textSize: Theme.small; visible: false }
    Row {
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 8

        Answer { objectName: "ButtonDecline"; kind: "danger" }
        Answer { objectName: "ButtonAccept"; kind: "positive" }
        Answer { objectName: "ButtonNo" }
        Answer { objectName: "ButtonYes"; kind: "positive" }
        Answer { objectName: "ButtonCancel"; width: 112; text: "CANCEL" }
        Answer { objectName: "ButtonOK"; width: 60; text: "OK"; kind: "positive" }
    }
}
