import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    id: root

    property alias purse: pile.purse

    height: 90

    ChipPile { id: pile; x: 20; y: 8; width: 110; count: Math.min(1 + 2 * root.index, 9) }
    Label { objectName: "Title"; x: 156; y: 10; width: 380; height: 42; size: Theme.title; bold: true; fit: true; color: root.purse === 1 ? Theme.gold : Theme.won }
    Caption { objectName: "txtKind"; x: 156; y: 52; width: 380; height: 26 }
    Button {
        objectName: "BuyBtn"
        x: root.width - width - 20; y: 19; width: 130
        kind: "primary"

        Icon { x: 16; y: 14; name: "plus"; tint: Theme.ink }
        Label {
            objectName: "Cost"
            anchors { right: parent.right; rightMargin: 20 }
            height: parent.height
            size: 22; bold: true; color: Theme.ink
            scale: Math.min(1, 60 / Math.max(implicitWidth, 1))
            transformOrigin: Item.Right
        }
    }
}
