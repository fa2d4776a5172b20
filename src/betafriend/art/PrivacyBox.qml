import QtQuick
import Kavomark
import Kavomark.Widgets

// Its second frame is the ticked one.
Clip {
    id: root

    property alias labelName: caption.objectName

    width: 170
    height: Theme.control
    radius: Theme.radius
    totalFrames: 2

    Tick { x: 10; y: 12; round: true; on: root.frame === 2 }
    Label { id: caption; x: 48; width: root.width - 52; height: root.height; bold: true; fit: true; color: root.frame === 2 ? Theme.text : Theme.muted }
}
