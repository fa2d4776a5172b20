import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    id: row

    // A long title, place or selection wraps, and the row grows with it.
    readonly property real controlsY: details.y + Math.max(details.implicitHeight, 24) + 5

    height: controlsY + 74
    borderColor: Theme.line

    // The wrapping labels take their own heights, which follow their texts at once.
    Label { id: title; objectName: "BetType"; x: 10; y: 5; width: row.width - 62; size: Theme.small; bold: true; wrap: true; color: Theme.gold }
    IconButton { objectName: "DeleteBTN"; x: row.width - 48; y: 4; kind: "quiet"; icon: "trash" }
    Label {
        id: place
        objectName: "BetInfo"
        x: 10; y: title.y + Math.max(title.height, 22) + 1; width: row.width - 62
        size: Theme.small; wrap: true; color: Theme.muted
        keepTogether: /[A-Z][a-z]{2} \d+, \d{4}|Race \d+/g
    }
    Label { id: details; objectName: "BetDetails"; x: 10; y: place.y + Math.max(place.height, 22) + 4; width: row.width - 20; size: Theme.small; bold: true; wrap: true }
    // The count, the amount and the combinations button share one line: the amount takes what is left.
    Label { id: count; objectName: "BetsTotal"; x: 10; y: row.controlsY; width: Math.min(implicitWidth, 100); height: 44; size: Theme.small; fit: true }
    StakeField {
        objectName: "BetValue"
        x: count.x + count.width + 6; y: row.controlsY
        width: combinations.visible ? combinations.x - 6 - x : 180
    }
    Button { id: combinations; objectName: "DetailsButton"; x: row.width - 144; y: row.controlsY; width: 140; height: 44; textSize: Theme.small }
    Label { objectName: "BetTotal"; x: 10; y: row.controlsY + 45; width: row.width - 20; height: 26; size: Theme.small; bold: true; fit: true; color: Theme.won }
}
