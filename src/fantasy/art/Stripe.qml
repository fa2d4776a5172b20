import QtQuick
import Kavomark
import Kavomark.Widgets

// The ground of a close-set row: frames 1 and 2 alternate.
Box {
    objectName: "mcBG"
    width: parent.width
    height: parent.height - 2
    radius: 6
    totalFrames: 2
    color: frame === 1 ? Theme.well : Theme.row
}
