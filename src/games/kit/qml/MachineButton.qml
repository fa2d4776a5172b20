import QtQuick
import Kavomark
import Kavomark.Kit

// The lit, domed push button of a machine. It goes dark while it is not enabled.
Clip {
    id: root

    property color color: "#2f7fe0"
    property color bezel: "#dfe5ee"
    property color textColor: "white"
    property string icon
    property int iconSize: 28
    property alias text: caption.text
    property alias textSize: caption.size
    readonly property color light: !enabled ? Qt.darker(Qt.tint(color, "#99606060"), 1.9)
                                 : pressed ? Qt.darker(color, 1.3)
                                 : hovered ? Qt.lighter(color, 1.12) : color

    implicitWidth: 56
    implicitHeight: 56
    radius: 14
    solid: true

    Plate { anchors.fill: parent; radius: root.radius; color: Qt.darker(root.bezel, 1.25); glossy: true }
    Plate {
        anchors { fill: parent; margins: 3 }
        radius: root.radius - 3
        color: root.light
        borderColor: Qt.darker(root.light, 2.4)
        borderWidth: 1
        glossy: true
    }
    Icon {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: caption.y
        name: root.icon
        size: root.iconSize
        tint: caption.color
    }
    Title {
        id: caption
        x: 8; y: root.pressed && root.enabled ? 2 : 0; width: root.width - 16; height: root.height
        align: Text.AlignHCenter
        size: 24
        fit: true
        color: root.enabled ? root.textColor : "#a0a0a8"
    }
}
