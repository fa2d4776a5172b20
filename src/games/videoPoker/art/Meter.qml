import QtQuick
import Kavomark
import Kavomark.Kit

// A captioned figure beside the screen.
Plate {
    property alias caption: heading.text
    property alias field: figure.objectName
    property alias ink: figure.color

    width: 280; height: 160
    radius: 26
    color: "#14053a"; borderColor: "#ffe9a0"; borderWidth: 4

    Title { id: heading; y: 14; width: 280; height: 44; size: 32; spacing: 4; align: Text.AlignHCenter; color: "#3df0ff" }
    Plate { x: 14; y: 64; width: 252; height: 82; radius: 16; color: "#05011a"; borderColor: "#5a35a0"; borderWidth: 2 }
    Label { id: figure; x: 22; y: 64; width: 236; height: 82; size: 56; bold: true; fit: true; align: Text.AlignHCenter }
}
