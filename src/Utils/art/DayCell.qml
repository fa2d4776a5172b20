import QtQuick
import Kavomark

Box {
    id: root

    property date date
    property alias text: number.text
    property bool selected: false
    property color textColor: Theme.text

    color: selected ? Theme.gold : pressed ? Theme.well : hovered ? Theme.raised : "transparent"

    Label {
        id: number
        objectName: "txtText"
        anchors.fill: parent
        align: Text.AlignHCenter
        bold: root.selected
        color: root.selected ? Theme.ink : root.textColor
    }
}
