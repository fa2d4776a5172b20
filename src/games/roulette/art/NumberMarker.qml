import QtQuick
import Kavomark
import Kavomark.Kit

Clip {
    visible: false

    Plate { anchors.fill: parent; anchors.margins: 2; radius: 6; color: "#50fff3b0"; borderColor: "#fdf575"; borderWidth: 4 }
}
