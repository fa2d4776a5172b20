import QtQuick
import Kavomark
import Kavomark.Widgets

Dialog {
    id: root

    objectName: "NotEnoughChipsDialog"
    closeName: "BCCloseBtn"
    panelHeight: 300

    Label { objectName: "BetConfirmTxt"; width: root.bodyWidth; height: 112; size: Theme.large; align: Text.AlignHCenter; wrap: true }
    Button { objectName: "CBOKBtn"; x: (root.bodyWidth - width) / 2; y: root.bodyHeight - height; kind: "primary" }
}
