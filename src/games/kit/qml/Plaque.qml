import QtQuick
import Kavomark
import Kavomark.Kit

// Words on a gilt-edged pill, centred on the clip's origin.
Clip {
    id: root

    property alias text: words.text
    property alias textColor: words.color
    property alias size: words.size
    property color color: "#0b1020"

    Plate {
        anchors.centerIn: words
        width: words.width + words.size * 1.3
        height: words.size * 1.8
        radius: height / 2
        color: root.color
        borderColor: "#e9c56b"
        borderWidth: 3
    }
    Label { id: words; objectName: "tf"; x: -width / 2; y: -height / 2; size: 30; bold: true; spacing: 1 }
}
