import QtQuick
import Kavomark

// A glossy button in a table's frame of 1920 by 1080.
Clip {
    id: root

    property string text
    property string icon
    property color color: "#2f4a86"
    property bool primary: false
    readonly property color base: Qt.darker(primary ? "#f2b92e" : color, pressed ? 1.3 : hovered ? 0.88 : 1)

    width: 200
    height: 84
    radius: height / 2

    Rectangle { y: 5; width: root.width; height: root.height; radius: root.radius; color: "#90000000" }
    Item {
        y: root.pressed ? 3 : 0
        width: root.width
        height: root.height

        Rectangle {
            anchors.fill: parent
            radius: root.radius
            color: root.base
            border.width: 3
            border.color: root.primary ? "#fff0b8" : "#d6b25c"
        }
        Rectangle {
            x: root.radius * 0.45; y: 6
            width: root.width - 2 * x; height: root.height * 0.42
            radius: height / 2
            color: root.primary ? "#48ffffff" : "#1cffffff"
        }
        Label {
            x: 16; width: root.width - 32; height: root.height
            text: root.text
            size: 28; bold: true; fit: true; spacing: 1
            align: Text.AlignHCenter
            color: root.primary ? Theme.ink : Theme.text
        }
        Icon { anchors.centerIn: parent; name: root.icon; size: 34 }
        Rectangle { anchors.fill: parent; radius: root.radius; color: "#a6111111"; visible: !root.enabled }
    }
}
