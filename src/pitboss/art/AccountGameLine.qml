import QtQuick
import Kavomark
import Kavomark.Widgets

TableRow {
    id: root

    labels: ["reset", "level", "won", "lost"]
    tappable: label !== "reset"

    Cell { objectName: "Id"; width: 140; bold: true }
    Cell { objectName: "Graded"; width: 230; size: Theme.small; color: Theme.muted }
    Item {
        width: 340
        height: root.height

        Caption { objectName: "ResultsText"; y: 14; width: 340; height: 26 }
        Label { objectName: "Status"; y: root.tappable ? 40 : 27; width: 340; height: 28; bold: true; fit: true }
    }
    Amount { objectName: "Amount"; width: 160; color: root.label === "won" ? Theme.won : root.label === "lost" ? Theme.lost : Theme.text }
    Amount { objectName: "Balance"; width: 160 }
    Item {
        width: 196
        height: root.height

        Icon { x: 110; y: 28; size: 28; visible: root.tappable; name: "search"; tint: Theme.gold }
    }
}
