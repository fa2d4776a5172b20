import QtQuick

// The twelve ways on from the back office's home.
Grid {
    id: root

    property size tile: Qt.size(317, 190)
    property int textSize: 24
    property int labelHeight: 48

    component Way: Tile { width: root.tile.width; height: root.tile.height; textSize: root.textSize; labelHeight: root.labelHeight }

    columns: 4
    spacing: 16

    Way { objectName: "btnDaily"; emblem: "Daily"; tone: "#1c5da6" }
    Way { objectName: "btnOpenWagers"; emblem: "Wagers"; tone: "#17734a" }
    Way { objectName: "btnLineEntry"; emblem: "Lines"; tone: "#9c4517" }
    Way { objectName: "btnPlayerList"; emblem: "Players"; tone: "#5637ad" }
    Way { objectName: "btnAgentPosition"; emblem: "Position"; tone: "#13756a" }
    Way { objectName: "btnActionByPlayer"; emblem: "Action"; tone: "#8f2862" }
    Way { objectName: "btnInvitePlayers"; emblem: "Invite"; tone: "#1a708f" }
    Way { objectName: "btnHandle"; emblem: "Handle" }
    Way { objectName: "btnPlayerMaintenance"; emblem: "Maintenance"; tone: "#3b4fa6" }
    Way { objectName: "btnTokenInventory"; emblem: "Tokens"; tone: "#7d5612" }
    Way { objectName: "btnDeleteWagers"; emblem: "DeleteWager"; tone: "#9e2833" }
    Way { objectName: "btnBetTicker"; emblem: "Ticker" }
}
