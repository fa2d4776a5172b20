import QtQuick
import Kavomark

WagerLine {
    id: root

    labels: ["plain", "deletable"]
    mouseChildren: false

    Box {
        objectName: "RedHover"
        anchors.fill: parent
        radius: root.radius
        visible: root.label === "deletable" && (root.hovered || root.pressed)
        color: "#40e7322d"
        borderColor: Theme.lost
    }
    Person { x: 12; width: 220 }
    Icon { x: root.width - 38; y: (root.height - height) / 2; visible: root.label === "deletable"; name: "trash"; tint: Theme.lost }
}
