import QtQuick
import Kavomark
import Kavomark.Kit

// A glossy button in a table's frame of 1920 by 1080.
Clip {
    id: root

    property string text
    property string icon
    property color color: "#2f4a86"
    property bool primary: false

    width: 200
    height: 84
    radius: height / 2

    Plate { y: 5; width: root.width; height: root.height; radius: root.radius; color: "#90000000" }
    Plate {
        y: root.pressed ? 3 : 0
        width: root.width
        height: root.height
        radius: root.radius
        glossy: true
        color: Qt.darker(root.primary ? "#f2b92e" : root.color, root.pressed ? 1.3 : root.hovered ? 0.88 : 1)
        borderColor: root.primary ? "#fff0b8" : "#d6b25c"
        borderWidth: 3

        Label {
            x: 16; width: root.width - 32; height: root.height
            text: root.text
            size: 28; bold: true; fit: true; spacing: 1
            align: Text.AlignHCenter
            color: root.primary ? Theme.ink : Theme.text
        }
        Icon { anchors.centerIn: parent; name: root.icon; size: 34 }
        Plate { anchors.fill: parent; radius: root.radius; color: "#a6111111"; visible: !root.enabled }
    }
}
