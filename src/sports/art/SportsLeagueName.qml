import QtQuick
import Kavomark
import Kavomark.Widgets

StateButton {
    id: root

    property int index

    height: 40
    radius: 6
    autoSelect: true
    autoDeselect: true

    Rectangle {
        anchors { fill: parent; bottomMargin: 2 }
        radius: root.radius
        color: root.down ? Theme.well : root.selected || root.lit ? Theme.raised : Theme.row
    }
    Tick { x: 8; y: 5; on: root.selected; lit: root.lit }
    Label { objectName: "txtText"; x: 50; width: root.width - 60; height: 38; bold: true; color: root.selected ? Theme.gold : Theme.text }
}
