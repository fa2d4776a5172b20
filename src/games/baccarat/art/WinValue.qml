import QtQuick
import Kavomark
import Kavomark.Kit

// Frame 1 is a win, 2 a loss, 3 a push.
Clip {
    id: root

    // From the clip's position to the middle of the words, for a win or push and for a loss.
    property point winShift
    property point lossShift

    totalFrames: 3
    opacity: 0
    visible: opacity > 0

    Plaque {
        x: (root.frame === 2 ? root.lossShift : root.winShift).x
        y: (root.frame === 2 ? root.lossShift : root.winShift).y
        text: ["WIN", "NO WIN", "PUSH"][root.frame - 1]
        color: [Theme.green, "#262c3e", "#2f4a86"][root.frame - 1]
    }
}
