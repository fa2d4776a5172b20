import QtQuick
import Kavomark
import Kavomark.Widgets

// The first frame marks the winner, the second the loser.
Box {
    id: root

    property int side: 0

    objectName: "Team" + side + "Icon"
    visible: false
    width: 40
    height: width
    radius: width / 2
    totalFrames: 2
    color: frame === 1 ? Theme.green : Theme.red

    Icon { anchors.centerIn: parent; name: root.frame === 1 ? "trophy" : "close"; size: root.width * 0.6 }
}
