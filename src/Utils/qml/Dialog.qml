import QtQuick
import Kavomark
import Kavomark.Widgets

// A modal panel in the middle of a dimmed stage. Its children go into the body, below the title.
Clip {
    id: root

    default property alias content: body.data
    property alias panelWidth: panel.width
    property alias panelHeight: panel.height
    property alias title: heading.text
    property alias titleName: heading.objectName
    property alias closeName: close.objectName
    property alias closable: close.visible
    readonly property alias bodyWidth: body.width
    readonly property alias bodyHeight: body.height

    width: Theme.stageWidth
    height: Theme.stageHeight
    solid: true

    Rectangle { width: root.width; height: root.height; color: Theme.scrim }
    Panel {
        id: panel
        x: Math.round((root.width - width) / 2)
        y: Math.round((root.height - height) / 2)
        width: 640
        height: 360

        Title {
            id: heading
            objectName: "txtTitle"
            x: Theme.margin
            y: 14
            width: panel.width - 104
            height: 44
            size: 28
            color: Theme.gold
            fit: true
        }
        IconButton { id: close; objectName: "CloseBtn"; x: panel.width - 60; y: 14; kind: "quiet"; icon: "close" }
        Rectangle { x: 1; y: 72; width: panel.width - 2; height: 1; color: Theme.line }
        Item {
            id: body
            x: Theme.margin
            y: 92
            width: panel.width - 2 * Theme.margin
            height: panel.height - y - Theme.margin
        }
    }
}
