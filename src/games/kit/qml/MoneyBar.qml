import QtQuick
import Kavomark

// The strip along a table's lower edge. Its right end is left free for switches.
Clip {
    component Amount: Item {
        property alias caption: caption.text
        property alias name: value.objectName
        property alias color: value.color

        width: 420
        height: 66

        Label { id: caption; height: parent.height; size: 26; bold: true; spacing: 2; color: Theme.muted }
        Label {
            id: value
            x: caption.width + 18; width: parent.width - x; height: parent.height
            size: 36; bold: true; fit: true
        }
    }

    y: 1014
    width: 1920
    height: 66
    solid: true

    Rectangle { width: 1920; height: 68; color: "#05070d" }
    Rectangle { width: 1920; height: 2; color: "#6f5a28" }
    Amount { x: 44; width: 520; caption: "BALANCE"; name: "balanceTf"; color: Theme.gold }
    Amount { x: 640; caption: "BET"; name: "betTf" }
    Amount { x: 1100; caption: "WIN"; name: "winTf"; color: Theme.won }
}
