import QtQuick
import Kavomark

// One wager, with room above it that parts it from the wager before.
Clip {
    id: root

    property int index

    component Name: Label { x: 12; width: 212; height: 26; size: Theme.small; color: Theme.muted; fit: true }
    component Value: Label { x: 232; width: 476; height: 26; size: Theme.small; fit: true }

    height: 168
    labels: ["level", "won", "lost"]

    Box { y: 16; width: root.width; height: 40; radius: 8; color: Theme.raised }
    Row {
        x: 12; y: 23
        spacing: 8

        Label { objectName: "DetailsLabel"; height: 26; size: Theme.small; bold: true }
        Label { objectName: "Id"; height: 26; size: Theme.small; bold: true; color: Theme.gold }
    }
    Row {
        anchors { right: parent.right; rightMargin: 12 }
        y: 23
        spacing: 8

        Label { objectName: "WinLose"; height: 26; size: Theme.small; bold: true }
        Label { objectName: "Result"; height: 26; bold: true; color: root.label === "won" ? Theme.won : Theme.lost }
    }
    Name { objectName: "TypeLabel"; y: 64 }
    Value { objectName: "Type"; y: 64 }
    Name { objectName: "StatusLabel"; y: 90 }
    Value { objectName: "Status"; y: 90; bold: true }
    Name { objectName: "RiskLabel"; y: 116 }
    Value { objectName: "Risk"; y: 116 }
    Name { objectName: "GradedLabel"; y: 142 }
    Value { objectName: "Graded"; y: 142 }
}
