import QtQuick
import Kavomark

Box {
    id: root

    property int index

    // The server reports whole games only, so the cells of props and halves stay empty.
    component Slot: Rectangle { width: 56; height: 44; radius: 6; color: Theme.well; opacity: 0.5 }
    component Spot: Item {
        property alias name: amount.objectName

        Slot { width: 128; opacity: 1 }
        Label { id: amount; width: 128; height: 44; radius: 6; bold: true; fit: true; align: Text.AlignHCenter; color: pressed ? Theme.text : Theme.gold }
        Slot { x: 132 }
        Slot { x: 192 }
    }
    component Side: Item {
        property string side
        property alias teamName: team.objectName

        Label { id: team; x: 150; width: 260; height: 44; bold: true; fit: true }
        Slot { x: 418; width: 84 }
        Spot { x: 510; name: "SpreadG" + parent.side }
        Spot { x: 770; name: "MoneyLineG" + parent.side }
        Spot { x: 1030; name: "TotalG" + parent.side }
    }

    height: 104
    radius: 0
    color: Theme.row

    Box { objectName: "BG"; anchors.fill: parent; radius: 0; color: Qt.lighter(Theme.row, 1.2) }
    Label { objectName: "GameDate"; x: 12; width: 130; height: root.height; size: Theme.small; color: Theme.muted; wrap: true; fit: true; keepTogether: Theme.timeOfDay }
    Side { y: 6; side: "Home"; teamName: "Team1" }
    Side { y: 54; side: "Away"; teamName: "Team2" }
}
