import QtQuick
import Kavomark
import Kavomark.Widgets

// A value in a row of facts. It takes the room that it needs, up to `most`.
Item {
    id: root

    property alias name: value.objectName
    property alias color: value.color
    property alias bold: value.bold
    property real most: 220

    width: Math.min(Math.ceil(measure.advanceWidth) + 2, most)
    height: 26
    visible: value.text !== ""

    TextMetrics { id: measure; text: value.text; font { family: value.family; pixelSize: value.size; bold: value.bold; hintingPreference: Font.PreferNoHinting } }
    Label { id: value; anchors.fill: parent; size: Theme.small; fit: true }
}
