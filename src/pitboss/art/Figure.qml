import QtQuick
import Kavomark
import Kavomark.Widgets

// One number or date under its name.
Panel {
    id: root

    property alias label: label
    property alias value: value

    width: 317
    height: 170

    Caption { id: label; x: 16; y: 26; width: root.width - 32; height: 34; size: Theme.body; align: Text.AlignHCenter }
    Label { id: value; x: 16; y: 68; width: root.width - 32; height: 70; size: 40; bold: true; align: Text.AlignHCenter; fit: true; smallest: 18 }
}
