import QtQuick
import Kavomark

Clip {
    id: root

    property alias icon: glyph.name
    property color color: Theme.text

    width: 308
    height: 52
    radius: 8
    glowSpread: 2

    Box { anchors.fill: parent; radius: 8; color: root.pressed ? Theme.well : root.hovered ? Theme.raised : "transparent" }
    Icon { id: glyph; x: 14; y: 14; tint: root.color }
    Label { objectName: "txtText"; x: 52; width: 248; height: root.height; color: root.color; fit: true }
}
