import QtQuick
import Kavomark
import Kavomark.Kit

// Lies over a card and takes its taps; it is opaque while the card is held.
Clip {
    width: 226; height: 341
    opacity: 0
    mouseChildren: false

    Clip {
        objectName: "bg"
        anchors.fill: parent
        Picture { anchors.centerIn: parent; source: "videoPoker/heldFrame" }
    }
    Plate {
        objectName: "label"
        anchors.centerIn: parent
        width: 174; height: 62
        radius: 31
        color: "#c4105f"; borderColor: "white"; borderWidth: 4
        Title { anchors.fill: parent; size: 40; spacing: 3; align: Text.AlignHCenter; text: "HELD" }
    }
}
