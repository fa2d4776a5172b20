import QtQuick
import Kavomark
import Kavomark.Widgets

SimpleSelectItem {
    id: root

    width: 236
    height: 44
    labels: ["_off", "_on", "_push", "_disabled", "_hover", "_unhover"]

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: root.label === "_push" ? Theme.line : root.hovered ? Theme.raised : root.selected ? Theme.row : "transparent"
    }
    Label {
        objectName: "txtText"
        x: 10
        y: 2
        width: root.width - (mark.visible ? 44 : 20)
        height: root.height - 4
        // A long label takes a second line before it shrinks, and never goes below the smallest text.
        wrap: true
        maxLines: 2
        lineHeight: 0.9
        fit: true
        smallest: Math.min(size, Theme.small)
        color: root.selected ? Theme.gold : Theme.text
    }
    Icon { id: mark; objectName: "mcMark"; x: root.width - 28; y: 13; size: 18; name: "star"; tint: Theme.gold }
}
