import QtQuick
import Kavomark

// A plate within a metal rim. It is made of pictures, whose corners stay smooth at any scale in both renderers.
Clip {
    id: root

    property color color
    property color rimColor
    property real rim: 3

    Picture {
        anchors.fill: parent
        radius: root.radius
        source: "kit/machine/metal"
        tint: Qt.rgba(root.rimColor.r, root.rimColor.g, root.rimColor.b, 0.6)
    }
    Picture {
        anchors { fill: parent; margins: root.rim }
        radius: root.radius - root.rim
        source: "kit/machine/metal"
        tint: root.color
    }
}
