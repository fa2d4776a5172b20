import QtQuick
import Kavomark

// The square or round mark of a check box.
Box {
    id: root

    property bool on: false
    property bool lit: false
    property bool round: false

    width: 28
    height: 28
    radius: round ? width / 2 : 6
    color: on ? Theme.gold : Theme.well
    borderColor: on ? Theme.gold : lit ? Theme.text : Theme.muted
    borderWidth: 2

    Icon { anchors.centerIn: parent; visible: root.on; name: "check"; size: 20; tint: Theme.ink }
}
