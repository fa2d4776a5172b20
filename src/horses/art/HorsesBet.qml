import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    id: row

    height: 156

    Label { objectName: "BetType"; x: 10; y: 4; width: row.width - 62; height: 24; size: Theme.small; bold: true; fit: true; color: Theme.gold }
    IconButton { objectName: "DeleteBTN"; x: row.width - 48; y: 4; kind: "quiet"; icon: "trash" }
    Label { objectName: "BetInfo"; x: 10; y: 27; width: row.width - 62; height: 22; size: Theme.small; fit: true; color: Theme.muted }
    Label { objectName: "BetDetails"; x: 10; y: 49; width: row.width - 20; height: 32; size: Theme.small; bold: true; wrap: true; fit: true }
    Label { objectName: "BetsTotal"; x: 10; y: 82; width: 100; height: 44; size: Theme.small; fit: true }
    StakeField { objectName: "BetValue"; x: 114; y: 82; width: 104 }
    Button { objectName: "DetailsButton"; x: 224; y: 82; width: row.width - x - 4; height: 44; textSize: Theme.small }
    Label { objectName: "BetTotal"; x: 10; y: 128; width: row.width - 20; height: 26; size: Theme.small; bold: true; fit: true; color: Theme.won }
}
