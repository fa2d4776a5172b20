import QtQuick
import Kavomark

// One cell of a reel. Frame code + 1 shows the code.
Clip {
    id: root

    width: 134; height: 144
    totalFrames: 12

    Clip {
        id: symbol

        readonly property int blur: frame === 2 ? 10 : 0
        readonly property bool winning: frame >= 3
        // One swell and rock every 48 frames.
        readonly property real phase: winning ? (frame - 3) * Math.PI / 24 : 0
        readonly property real swell: (1 - Math.cos(phase)) / 2

        objectName: "symbol"
        labels: ["sharp", "blurred", "winAnim"]
        totalFrames: 146
        fps: 60
        x: 67; y: 72

        Picture {
            anchors.centerIn: parent
            visible: symbol.winning
            source: "devezarazAzive/symbols/burst"
            rotation: symbol.phase * 6
            scale: 1.08
        }
        Picture {
            anchors.centerIn: parent
            height: implicitHeight + 2 * symbol.blur
            smear: symbol.blur
            source: "devezarazAzive/symbols/symbol" + Math.max(root.frame - 1, 1)
            scale: 1 + 0.12 * symbol.swell
            rotation: 5 * Math.sin(symbol.phase)
        }
    }
}
