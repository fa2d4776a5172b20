import QtQuick
import Kavomark

// An illustrated button, with its label below the emblem.
Clip {
    id: root

    property string emblem
    property color tone: "#1f5aa8"
    property alias textSize: caption.size
    property int labelHeight: 58
    readonly property color ground: shownGrey ? "#333a4c" : Qt.lighter(tone, pressed ? 0.75 : hovered ? 1.15 : 1)

    width: 428
    height: 440
    radius: 16

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        border.color: Qt.lighter(root.ground, 1.35)
        gradient: Gradient {
            GradientStop { position: 0; color: root.ground }
            GradientStop { position: 1; color: Qt.tint(root.ground, "#c80d1730") }
        }
    }
    Picture {
        x: (root.width - width) / 2
        y: (root.height - root.labelHeight - height) / 2 + 4
        width: 1.2 * height
        height: Math.min(root.height - root.labelHeight, (root.width - 20) / 1.2)
        source: "pitboss/emblems/" + root.emblem
        opacity: root.shownGrey ? 0.4 : 1
    }
    Title {
        id: caption
        objectName: "txtText"
        x: 8; y: root.height - root.labelHeight - 2; width: root.width - 16; height: root.labelHeight
        align: Text.AlignHCenter
        wrap: true
        fit: true
        opacity: root.shownGrey ? 0.7 : 1
    }
}
