import QtQuick
import Kavomark
import Kavomark.Widgets

// A scrolling list of rows. Its child "Empty" is a text shown while it has none.
RowList {
    id: root

    spacing: 4
    barWidth: 16

    Clip { objectName: "Rows" }
    Slider { objectName: "Slider"; x: root.width - width }
    Label {
        objectName: "Empty"
        anchors.fill: parent
        visible: root.count === 0
        align: Text.AlignHCenter
        wrap: true
        color: Theme.muted
    }
}
