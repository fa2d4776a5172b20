import QtQuick
import Kavomark
import Kavomark.Widgets

Dialog {
    id: root

    objectName: "BetConfirmation"
    panelHeight: 380

    Box {
        x: (root.bodyWidth - width) / 2
        y: 8
        width: 96
        height: 96
        radius: 48
        color: Theme.green
        borderColor: Theme.won
        borderWidth: 3

        Icon { anchors.centerIn: parent; name: "check"; size: 56 }
    }
    Label { objectName: "txtMessageText"; y: 116; width: root.bodyWidth; height: 76; size: Theme.large; bold: true; align: Text.AlignHCenter; wrap: true; fit: true }
    Button { objectName: "ShareButton"; x: 84; y: root.bodyHeight - height; icon: "share" }
    Button { objectName: "ContinueBtn"; x: 308; y: root.bodyHeight - height; kind: "primary" }
}
