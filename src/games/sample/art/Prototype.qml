import QtQuick
import Kavomark

Box {
    width: Theme.stageWidth
    height: Theme.stageHeight
    radius: 0
    color: Theme.ground

    Title { x: 283; y: 110; text: "Sample game" }
    Label { objectName: "balanceTf"; x: 283; y: 170; width: 520; height: 52; size: 36; bold: true; fit: true; color: Theme.gold }
    Button { objectName: "add15ToBalanceBtn"; x: 823; y: 170; width: 260; kind: "primary"; text: "Add 15 to balance" }

    Box {
        x: 283; y: 246; width: 800; height: 470
        clip: true

        // The newest line stays in view.
        Label { objectName: "logTf"; x: 24; y: Math.min(0, parent.height - height - 20) }
    }
}
