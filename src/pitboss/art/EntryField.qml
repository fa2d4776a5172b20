import QtQuick
import Kavomark

// One override. Its ground is the shade that is in force.
Item {
    id: root

    property string name
    property alias placeholder: field.placeholder

    width: 104
    height: 44

    Box {
        id: shade
        objectName: "Shade" + root.name
        anchors.fill: parent
        radius: 8
        labels: ["none", "soft", "hard"]
        color: ["#f4f6fb", "#808183", "#231f20"][frame - 1]
    }
    LightField {
        id: field
        objectName: root.name
        width: root.width
        size: Theme.small
        ground: "transparent"
        color: shade.label === "hard" ? "#ffffff" : "#000000"
        placeholderName: "Amount" + root.name
        placeholderColor: ["#5a6580", "#14161c", "#b9bdc8"][shade.frame - 1]
    }
}
