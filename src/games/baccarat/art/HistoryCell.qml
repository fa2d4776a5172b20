import QtQuick
import Kavomark
import Kavomark.Kit

// Frame 1 is the losing side, 2 the winning side, 3 a tie.
Plate {
    id: root

    property color winning

    width: 104
    height: 35
    radius: 8
    totalFrames: 3
    color: ["#262c3e", winning, Theme.green][frame - 1]

    Label {
        objectName: "tf"
        anchors.fill: parent
        align: Text.AlignHCenter
        size: 26; bold: true
        color: root.frame === 1 ? Theme.muted : Theme.text
    }
}
