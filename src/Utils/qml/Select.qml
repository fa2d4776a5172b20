import QtQuick
import Kavomark
import Kavomark.Widgets

// A drop-down choice. With autoText it shows the chosen item's label, and with maxItems a longer list scrolls.
SimpleSelect {
    id: root

    // What it shows until the code sets a text: a picture of a screen names its choice here.
    property alias text: caption.text
    property alias textSize: caption.size
    property alias bold: caption.bold

    implicitWidth: 240
    implicitHeight: Theme.control
    selectItemClass: "Utils/SelectRow"
    selectSliderClass: "Utils/SelectSlider"
    opacity: enabled ? 1 : 0.45

    Box {
        id: opener
        objectName: "btnSelectButton"
        anchors.fill: parent
        radius: 8
        color: pressed ? Theme.well : Theme.raised
        borderColor: root.open ? Theme.gold : hovered ? Theme.muted : Theme.line

        // The chosen label shrinks no further than the smallest text, and then ends in an ellipsis: the list shows it whole.
        Label { id: caption; objectName: "txtText"; x: 12; width: opener.width - 46; height: opener.height; fit: true; smallest: Math.min(size, Theme.small) }
        Icon { x: opener.width - 30; y: (opener.height - 20) / 2; size: 20; name: root.open ? "up" : "down"; tint: Theme.gold }
    }
    Box { objectName: "mcItemContainer"; solid: true; radius: 8; color: Theme.well; borderColor: Theme.gold }
}
