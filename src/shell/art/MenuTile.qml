import QtQuick
import Kavomark

// An illustrated way into a section. The picture leaves its lowest 64 units to the label.
Clip {
    id: root

    property alias picture: art.source

    width: 426
    height: 282
    radius: 16

    Picture { id: art; anchors.fill: parent }
    Box {
        anchors.fill: parent
        radius: root.radius
        color: root.pressed ? "#50000000" : "transparent"
        borderColor: root.hovered ? Theme.gold : "#30ffffff"
        borderWidth: root.hovered ? 2 : 1
    }
    Title { objectName: "txtText"; x: 22; y: root.height - 64; width: root.width - 80; height: 62; size: 30; fit: true }
    Icon { x: root.width - 46; y: root.height - 45; name: "right"; tint: Theme.gold }
}
