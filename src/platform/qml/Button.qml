import QtQuick
import Kavomark

// A push button. The code labels it through its child "txtText".
Clip {
    id: root

    // "primary" (gold: the one main action of a screen), "plain", "quiet", "positive" or "danger".
    property string kind: "plain"
    property string icon
    property alias text: caption.text
    property alias textSize: caption.size
    property alias labelName: caption.objectName
    property alias capitals: caption.capitals
    property color color: kind === "primary" ? Theme.gold
                        : kind === "positive" ? Theme.green
                        : kind === "danger" ? Theme.red
                        : kind === "quiet" ? Theme.panel : Theme.raised
    property color textColor: kind === "primary" ? Theme.ink : Theme.text
    readonly property bool dead: shownGrey || !enabled

    implicitWidth: 200
    implicitHeight: Theme.control
    radius: Theme.radius

    Rectangle {
        id: face

        readonly property color base: root.dead ? "#2b3244"
                                    : root.pressed ? Qt.darker(root.color, 1.25)
                                    : root.hovered ? Qt.lighter(root.color, 1.12) : root.color

        anchors.fill: parent
        radius: root.radius
        color: base
        border.width: 1
        border.color: root.dead ? "#3a4256" : root.kind === "quiet" ? Theme.line : Qt.lighter(base, 1.3)
    }
    Icon {
        id: glyph
        visible: root.icon !== ""
        name: root.icon
        x: caption.text ? 16 : (root.width - width) / 2
        y: (root.height - height) / 2 + (root.pressed ? 1 : 0)
        tint: caption.color
    }
    Label {
        id: caption
        objectName: "txtText"
        x: root.icon ? 44 : 10
        y: root.pressed ? 1 : 0
        width: Math.max(root.width - x - 10, 0)
        height: root.height
        align: Text.AlignHCenter
        bold: true
        fit: true
        color: root.dead ? "#8a92a6" : root.textColor
    }
}
