import QtQuick
import Kavomark
import Kavomark.Widgets
import "Columns.js" as Columns

// What all game rows have: the start time and the teams. The second frame marks a row with a pick.
ListRow {
    id: root

    property int sides: 2

    height: Columns.lineY(sides) + 3
    totalFrames: 2
    borderColor: frame === 2 ? Theme.gold : "transparent"

    Label { objectName: "DateTime"; x: 8; width: 132; height: root.height; size: Theme.small; color: Theme.muted; align: Text.AlignHCenter; wrap: true; fit: true }
    Rectangle { x: 146; y: 12; width: 1; height: root.height - 24; color: Theme.line }
    TeamName { objectName: "HomeTeam"; side: 0 }
    TeamName { objectName: "AwayTeam"; side: 1 }
}
