import QtQuick
import Kavomark
import Kavomark.Widgets

// An amount with its caption.
Item {
    id: root

    property alias captionName: caption.objectName
    property alias valueName: value.objectName
    property alias color: value.color
    property alias size: value.size

    Rectangle { width: root.width; height: 1; color: Theme.line }
    Caption { id: caption; width: 96; height: root.height }
    Label { id: value; x: 100; width: root.width - x; height: root.height; bold: true; fit: true; align: Text.AlignRight }
}
