import QtQuick
import Kavomark

// A dab of the line's paint with its number.
Clip {
    id: root

    property int number: 1

    width: 44; height: 46
    labels: ["played", "notPlayed"]
    mouseChildren: false

    Picture { y: 1; source: "devezarazAzive/lines/marker" + root.number; opacity: root.frame === 1 ? 1 : 0.2; grey: root.frame === 2 }
    Label {
        objectName: "nrTf"
        anchors.fill: parent
        align: Text.AlignHCenter
        bold: true
        text: root.number
        color: root.frame === 1 ? "#1e1006" : "#f3e6c8"
    }
}
