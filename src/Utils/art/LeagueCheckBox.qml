import QtQuick
import Kavomark
import Kavomark.Widgets

// A whole tile that lights up when checked.
Clip {
    id: root

    readonly property bool on: face.frame === 2
    property bool ticked: true
    property alias textSize: caption.size

    radius: Theme.radius
    opacity: shownGrey ? 0.45 : 1

    Box {
        id: face
        objectName: "CheckBox"
        anchors.fill: parent
        totalFrames: 2
        color: root.pressed ? Theme.well : root.on ? Theme.raised : Theme.row
        borderColor: root.on ? Theme.gold : Theme.line
        borderWidth: root.on ? 2 : 1
    }
    Tick { x: 14; anchors.verticalCenter: parent.verticalCenter; visible: root.ticked; on: root.on; lit: root.hovered }
    Label {
        id: caption
        objectName: "CheckBoxText"
        x: root.ticked ? 54 : 6
        width: root.width - x - 6
        height: root.height
        align: root.ticked ? Text.AlignLeft : Text.AlignHCenter
        bold: true
        fit: true
        color: root.on ? Theme.gold : Theme.text
    }
}
