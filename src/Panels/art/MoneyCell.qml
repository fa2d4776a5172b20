import QtQuick
import Kavomark

// A net result. Each colour has a ground on which it can be read.
Box {
    id: root

    property bool sum
    property int inset: 1      // between the amount and the border

    width: 124
    height: 60
    radius: 6
    labels: ["level", "won", "lost"]
    color: label === "level" ? (sum ? "#a9b8d8" : "#7787ab") : "#03060e"
    borderColor: hovered ? Theme.gold : sum ? Theme.muted : Theme.line
    borderWidth: hovered ? 2 : 1
    glowSpread: 3

    Label {
        objectName: "txtText"
        x: root.inset; width: root.width - 2 * root.inset; height: root.height
        size: 30; bold: root.sum; align: Text.AlignHCenter
        color: ["#000000", "#00ff00", "#e7322d"][root.frame - 1]
    }
}
