import QtQuick
import Kavomark

Clip {
    visible: false

    Rectangle { anchors.fill: parent; anchors.margins: 2; radius: 6; color: "#50fff3b0"; border.color: "#fdf575"; border.width: 4 }
}
