import QtQuick
import Kavomark

// Words on a gilt-edged pill, centred on the clip's origin.
Clip {
    id: root

    property alias text: words.text
    property alias textColor: words.color
    property alias size: words.size
    property color color: "#0b1020"

    Rectangle {
        anchors.centerIn: words
        width: words.width + words.size * 1.3
        height: words.size * 1.8
        radius: height / 2
        color: root.color
        border.color: "#e9c56b"
        border.width: 3
    }
    Label { id: words; objectName: "tf"; x: -width / 2; y: -height / 2; size: 30; bold: true; spacing: 1 }
}
