import QtQuick
import Kavomark
import Kavomark.Kit

// A hand's total, at the corner of its last card.
Clip {
    property bool dark: false

    Plate {
        objectName: "bg"
        y: -12; width: Math.max(total.width + 2 * total.x + 6, height); height: 46
        radius: 23
        color: "#0b1020"
        borderColor: Qt.darker("#e9c56b", parent.dark ? 2 : 1)
        borderWidth: 2.5
    }
    Label {
        id: total
        objectName: "tf"
        x: 11; y: -12; height: 46
        transform: Translate { x: 3 }
        size: 30; bold: true
        color: parent.dark ? "#9096a2" : Theme.text
    }
}
