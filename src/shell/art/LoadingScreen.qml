import QtQuick
import Kavomark

// Blocks the app while a request is under way. Its frames turn the chip.
Clip {
    id: root

    width: Theme.stageWidth
    height: Theme.stageHeight + 150 // the keypad may have lifted the app
    solid: true
    totalFrames: 30

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    Picture { x: 643; y: 310; width: 80; height: 80; source: "shell/spinner"; rotation: root.frame * 6 }
    Label { objectName: "LoadingTxt"; x: 283; y: 410; width: 800; size: Theme.large; align: Text.AlignHCenter }
}
