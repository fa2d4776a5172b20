import QtQuick
import Kavomark

Sheet {
    Row {
        x: Theme.margin
        y: 140
        spacing: 17

        component Role: Tile { height: 560; labelHeight: 130; textSize: 36 }

        Role { objectName: "CreateRoomBtn"; emblem: "Create"; tone: "#8f2862" }
        Role { objectName: "AdminBtn"; emblem: "Owner"; tone: "#5637ad" }
        Role { objectName: "PlayerBtn"; emblem: "Casino"; tone: "#17734a" }
    }
}
