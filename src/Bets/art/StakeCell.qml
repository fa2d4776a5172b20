import QtQuick
import Kavomark
import Kavomark.Widgets
import "Columns.js" as Columns

// A price and the field for a stake on it. Where points can be bought, the code lays a select over the price.
Item {
    id: root

    property string pick
    property var column
    property int side

    x: column.x
    y: Columns.lineY(side)

    Label {
        objectName: root.pick
        width: root.column.width - 108
        height: 44
        align: Text.AlignHCenter
        bold: true
        fit: true
        opacity: field.enabled ? 1 : 0.35

        Rectangle { z: -1; anchors.fill: parent; radius: 8; color: "#12ffffff" }
    }
    StakeField {
        id: field
        objectName: root.pick + "Bet"
        placeholderName: "Amount" + root.pick
        x: root.column.width - width
        width: 104
        padding: 4
        size: text.length > 10 ? 11 : text.length > 7 ? 15 : text ? Theme.body : Theme.small
        bold: text !== ""
    }
}
