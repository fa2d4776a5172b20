import QtQuick
import Kavomark

// Symbols that pay alike, over their prizes for five, four and three.
Item {
    id: root

    property var codes: []
    property var payouts: []
    property int symbolWidth: 112

    width: 399

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        Repeater {
            model: root.codes
            Picture { width: root.symbolWidth; height: width * 144 / 134; source: "devezarazAzive/symbols/symbol" + modelData }
        }
    }
    Repeater {
        model: root.payouts[root.codes[0]] ?? []
        Box {
            x: root.width / 2 + 65 - 122 * index; y: root.symbolWidth * 144 / 134 + 8; width: 114; height: 54
            color: "#3d1e0a"
            Label { y: 3; width: 114; height: 22; size: 18; align: Text.AlignHCenter; color: "#f3e6c8"; text: (index + 3) + " in a row" }
            Label { y: 24; width: 114; height: 28; size: 24; bold: true; align: Text.AlignHCenter; color: Theme.gold; text: "×" + modelData }
        }
    }
}
