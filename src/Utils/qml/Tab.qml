import QtQuick
import Kavomark
import Kavomark.Widgets

// One of a row of choices. The code groups them, and labels them through `text`.
StateButton {
    id: root

    property alias textSize: caption.size
    property alias labelName: caption.objectName
    property int padding: 8

    implicitWidth: 180
    implicitHeight: 48

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.dead ? "#1d2436" : root.down ? Theme.well : root.selected ? Theme.raised
             : root.lit ? Theme.row : Theme.panel
        border.width: root.selected ? 2 : 1
        border.color: root.selected && !root.dead ? Theme.gold : Theme.line
    }
    Label {
        id: caption
        objectName: "txtText"
        anchors { fill: parent; leftMargin: root.padding; rightMargin: root.padding }
        align: Text.AlignHCenter
        bold: true
        fit: true
        color: root.dead ? "#7b8398" : root.selected ? Theme.gold : Theme.muted
    }
}
