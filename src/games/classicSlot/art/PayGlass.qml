import QtQuick
import Kavomark

// The short pay table on a pane beside the cabinet.
Item {
    id: root

    property alias title: heading.text
    property var codes: []
    property var payouts: []

    y: 132

    Title { id: heading; x: 16; y: 20; width: 140; height: 36; size: 20; align: Text.AlignHCenter; color: Theme.gold; fit: true }
    Repeater {
        model: root.codes
        Item {
            y: 60 + 81 * index
            Rectangle { x: 22; width: 128; height: 1; color: "#66e9b23c" }
            PaySymbol { x: 14; y: 9; width: 86; code: modelData }
            Title { x: 96; width: 58; height: 81; size: 24; align: Text.AlignHCenter; text: "×" + root.payouts[modelData]; fit: true }
        }
    }
}
