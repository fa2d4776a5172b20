import QtQuick
import Kavomark
import Kavomark.Kit

// The children go on the panel, which the code slides in.
Clip {
    id: root

    default property alias content: face.data
    property size panelSize
    // Keeps the panel clear of the app's header.
    property int inset: 0

    data: [
        Clip {
            objectName: "bg"
            width: 1920; height: 1082
            solid: true

            Rectangle { anchors.fill: parent; color: "black" }
        },
        Clip {
            objectName: "cnt"
            x: (1920 - width) / 2
            width: root.panelSize.width
            height: root.panelSize.height + root.inset

            Plate {
                id: face
                y: root.inset; width: root.panelSize.width; height: root.panelSize.height
                radius: 24; color: "#0d1222"; borderColor: "#e9c56b"; borderWidth: 3
            }
            TableButton { objectName: "closeBtn"; x: (parent.width - width) / 2; y: parent.height - 112; width: 236; text: "CLOSE"; primary: true }
        }
    ]
}
