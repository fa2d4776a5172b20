import QtQuick
import Kavomark
import Kavomark.Widgets

StateButton {
    id: root

    objectName: "InviteItem"
    width: 154
    height: 124

    Box {
        anchors.fill: parent
        color: root.down ? Theme.well : root.selected || root.lit ? Theme.raised : Theme.row
        borderColor: root.selected ? Theme.gold : "transparent"
    }
    Avatar { objectName: "Picture"; x: (root.width - width) / 2; y: 10; width: 75 }
    Label { objectName: "NameText"; x: 6; y: 90; width: root.width - 12; height: 28; size: Theme.small; align: Text.AlignHCenter; fit: true }
    Tick { x: root.width - 34; y: 6; on: root.selected; lit: root.lit }
}
