import QtQuick
import Kavomark
import Kavomark.Widgets

// A check box whose caption is a text of the screen, named `captionName`.
Item {
    id: root

    property alias name: box.objectName
    property alias captionName: caption.objectName
    property alias round: box.round

    height: 48

    CheckBox { id: box; anchors.fill: parent }
    Label { id: caption; x: 46; width: 110; height: root.height; bold: true; fit: true }
}
