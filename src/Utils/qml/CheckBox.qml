import QtQuick
import Kavomark
import Kavomark.Widgets

// A tick and a label. In a group, with `round`, it is a radio button.
StateButton {
    id: root

    property alias round: tick.round
    property alias textSize: caption.size
    property alias labelName: caption.objectName

    implicitWidth: 220
    implicitHeight: 44
    opacity: dead ? 0.45 : 1

    Tick {
        id: tick
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        on: root.selected
        lit: root.lit
        scale: root.down ? 0.9 : 1
    }
    Label { id: caption; objectName: "txtText"; x: 46; width: Math.max(root.width - x, 0); height: root.height; fit: true }
}
