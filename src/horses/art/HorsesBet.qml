import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    id: row

    // A long title, place or selection wraps, and the row grows with it.
    readonly property real controlsY: details.y + Math.max(details.implicitHeight, combinations.visible ? combinations.height : 24) + 5

    height: controlsY + 76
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
    // The combinations button stands beside the selection, so that the amount and the total below have the
    // whole width for the largest figures.
    Label {
        id: details
        objectName: "BetDetails"
        x: 10; y: place.y + Math.max(place.height, 22) + 4
        width: (combinations.visible ? combinations.x - 6 : row.width - 10) - x
        size: Theme.small; bold: true; wrap: true
    }
    Button { id: combinations; objectName: "DetailsButton"; x: row.width - 144; y: details.y - 2; width: 140; height: 44; textSize: Theme.small }
    Label { id: count; objectName: "BetsTotal"; x: 10; y: row.controlsY; width: Math.min(implicitWidth, 150); height: 44; size: Theme.small; fit: true }
    StakeField { objectName: "BetValue"; x: count.x + count.width + 6; y: row.controlsY; width: row.width - 10 - x }
    Label { objectName: "BetTotal"; x: 10; y: row.controlsY + 48; width: row.width - 20; height: 26; size: Theme.small; bold: true; fit: true; color: Theme.won }
}
