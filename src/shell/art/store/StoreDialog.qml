import QtQuick
import Kavomark
import Kavomark.Widgets

// A dialog that leaves the header's purse and buy button uncovered: one shows what arrives, the other closes it.
Clip {
    id: root

    default property alias content: dialog.content
    property alias panelWidth: dialog.panelWidth
    property alias panelHeight: dialog.panelHeight
    readonly property alias bodyWidth: dialog.bodyWidth
    readonly property alias bodyHeight: dialog.bodyHeight

    component Cover: Box { height: Theme.headerHeight; radius: 0; color: Theme.scrim; solid: true }

    width: Theme.stageWidth
    height: Theme.stageHeight

    data: [
        Cover { width: 390 },
        Cover { x: 752; width: Theme.stageWidth - x },
        // Rounds the gap between the covers: only the inside of a thick border shows.
        Item {
            x: 390; width: 362; height: Theme.headerHeight
            clip: true

            Rectangle {
                anchors { fill: parent; margins: -20 }
                radius: height / 2
                color: "transparent"
                border { width: 24; color: Theme.scrim }
            }
        },
        Dialog { id: dialog; y: Theme.headerHeight; height: Theme.stageHeight - y; titleName: "txtTitleText" }
    ]
}
