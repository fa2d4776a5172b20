import QtQuick
import Kavomark
import Kavomark.Widgets

Box {
    id: root

    property int column: 0

    x: 255 * column
    width: 245
    height: 119
    color: pressed ? Theme.well : box.frame === 2 ? Theme.raised : Theme.row
    borderColor: box.frame === 2 ? Theme.gold : Theme.line

    Avatar { objectName: "Holder"; x: 12; y: 10; width: 72 }
    Clip {
        id: box
        objectName: "CheckBox"
        x: 201
        y: 14
        totalFrames: 2

        Tick { on: box.frame === 2; lit: root.hovered }
    }
    Label { objectName: "CheckBoxText"; x: 12; y: 84; width: 221; height: 30; bold: true }
}
