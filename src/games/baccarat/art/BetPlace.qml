import QtQuick
import Kavomark

// One of the curved strips of the felt. The clip is its middle third; a slanted wing lies on each side.
Clip {
    id: root

    property int number
    // The strip's lowest point and the angle that it spans to each side, as the felt has them.
    property real centreY
    property real halfAngle
    readonly property real curve: centreY + 1700

    objectName: "betPlace" + number
    x: 960 - width / 2
    y: centreY - height / 2
    width: curve * halfAngle * Math.PI / 270

    Picture { objectName: "light"; x: 350 - root.x; y: root.height / 2 - 150; source: "baccarat/Light" + root.number; opacity: 0; visible: opacity > 0 }
    Clip { objectName: "stakePoint"; x: root.width / 2 - 35; y: root.height / 2 - 15 }
    Repeater {
        model: [-1, 1]

        Clip {
            objectName: "hit"
            width: root.width + 10
            height: root.height
            solid: true
            transform: Rotation {
                origin: Qt.vector3d(root.width / 2 + 5, root.height / 2 - root.curve, 0)
                angle: modelData * root.halfAngle * 2 / 3
            }
        }
    }
}
