import QtQuick
import Kavomark

// A rounded rectangle that turns grey with the clip it is in.
Clip {
    id: root

    property color color: Theme.panel
    property color borderColor: "transparent"
    property real borderWidth: borderColor.a > 0 ? 1 : 0

    radius: Theme.radius

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.shownGrey ? Theme.tone(root.color, true) : root.color
        border.color: root.shownGrey ? Theme.tone(root.borderColor, true) : root.borderColor
        border.width: root.borderWidth
    }
}
