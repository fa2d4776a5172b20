import QtQuick
import Kavomark

// A captioned figure of the bottom bar.
Box {
    id: root

    property alias caption: heading.text
    property alias field: figure.objectName

    y: 72; height: 52
    radius: 8
    color: "#1a0d04"
    borderColor: "#8a5f2a"

    Label { id: heading; y: 2; width: root.width; height: 22; size: 18; align: Text.AlignHCenter; color: "#e0b972" }
    Label { id: figure; x: 6; y: 22; width: root.width - 12; height: 28; size: 24; bold: true; fit: true; align: Text.AlignHCenter }
}
