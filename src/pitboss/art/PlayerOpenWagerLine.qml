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
    // Centred in the room that the row leaves after its to-win column, clear of a large amount.
    Icon { x: root.width - 34; y: (root.height - height) / 2; visible: root.label === "deletable"; name: "trash"; tint: Theme.lost }
}
