import QtQuick
import Kavomark

// One number of the neighbour track. Frame 2 is lit.
Clip {
    id: root

    property point centre

    x: centre.x - width / 2
    y: centre.y - height / 2
    width: 53
    height: 72
    totalFrames: 2

    Label {
        objectName: "tf"
        anchors.centerIn: parent
        rotation: -root.rotation
        text: root.objectName.slice(2)
        size: root.frame === 2 ? 34 : 28
        bold: true
        color: root.frame === 2 ? "#fdf575" : "#ffffff"
    }
}
