import QtQuick
import Kavomark
import Kavomark.Kit

// The amount under a pile of chips that is 74 wide.
Clip {
    x: 37
    y: 59
    visible: value.text !== ""

    Plate { anchors.centerIn: value; width: value.width + 16; height: 32; radius: 16; color: "#d0060a12" }
    Label { id: value; objectName: "valueTf"; x: -Math.round(width / 2); height: 32; size: 26; bold: true }
}
