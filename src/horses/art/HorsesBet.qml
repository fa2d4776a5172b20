import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    id: row

    // A long selection wraps, and the row grows with it.
    readonly property real controlsY: 58 + Math.max(details.implicitHeight, 24)

    height: controlsY + 74
    borderColor: Theme.line

    Label { objectName: "BetType"; x: 10; y: 4; width: row.width - 62; height: 24; size: Theme.small; bold: true; fit: true; color: Theme.gold }
    IconButton { objectName: "DeleteBTN"; x: row.width - 48; y: 4; kind: "quiet"; icon: "trash" }
    Label { objectName: "BetInfo"; x: 10; y: 27; width: row.width - 62; height: 22; size: Theme.small; fit: true; color: Theme.muted }
    Label { id: details; objectName: "BetDetails"; x: 10; y: 53; width: row.width - 20; size: Theme.small; bold: true; wrap: true }
    Label { objectName: "BetsTotal"; x: 10; y: row.controlsY; width: 100; height: 44; size: Theme.small; fit: true }
    StakeField { objectName: "BetValue"; x: 114; y: row.controlsY; width: 104 }
    Button { objectName: "DetailsButton"; x: 224; y: row.controlsY; width: row.width - x - 4; height: 44; textSize: Theme.small }
    Label { objectName: "BetTotal"; x: 10; y: row.controlsY + 45; width: row.width - 20; height: 26; size: Theme.small; bold: true; fit: true; color: Theme.won }
}
