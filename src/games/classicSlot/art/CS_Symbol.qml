import QtQuick
import Kavomark

// One cell of a reel, around its origin. Frame code + 1 shows the code.
Clip {
    id: root

    property real glowOpacity: 0
    readonly property int code: Math.max(frame - 1, 1)

    totalFrames: 9

    Clip {
        id: symbol

        readonly property int blur: frame === 2 ? 18 : 0

        objectName: "symbol"
        labels: ["sharp", "blurred"]

        // The top and bottom rows curve away with the drum.
        Clip {
            objectName: "states"
            labels: ["middle", "top", "bottom"]
            y: frame === 1 ? 0 : frame === 2 ? 12 : -12
            scaleX: frame === 1 ? 1 : 0.88
            scaleY: frame === 1 ? 1 : 0.72

            Picture {
                anchors.centerIn: parent
                visible: root.glowOpacity > 0
                opacity: root.glowOpacity
                source: visible ? "classicSlot/symbols/glow" + root.code : ""
            }
            Picture {
                anchors.centerIn: parent
                height: implicitHeight + 2 * symbol.blur
                smear: symbol.blur
                source: "classicSlot/symbols/symbol" + root.code
            }
        }
    }
}
