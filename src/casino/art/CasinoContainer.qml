import QtQuick
import Kavomark
import Kavomark.Widgets

Clip {
    objectName: "CasinoContainer"
    width: Theme.stageWidth
    height: Theme.stageHeight

    Clip {
        id: tiles
        objectName: "Tiles"
        labels: ["main", "slots"]

        // The casino section sets these in capitals from its phrases; the room's casino shows them as drawn here.
        Page { titleName: "TitleText"; title: "Casino" }
        Grid {
            x: Theme.margin; y: 140
            columns: 4
            columnSpacing: 18
            rowSpacing: 14
            visible: tiles.label === "main"

            GameTile { game: "1"; text: "Black Jack" }
            GameTile { game: "2"; text: "Roulette" }
            GameTile { game: "6"; text: "Baccarat" }
            GameTile { game: "3"; text: "Video Poker" }
            GameTile { game: "Slots"; text: "Slots" }
            GameTile { game: "0"; text: "Hold em" }
            GameTile { game: "4"; text: "Pai Gov Poker" }
            GameTile { game: "5"; text: "Craps" }
        }
        Row {
            x: 123; y: 176
            spacing: 40
            visible: tiles.label === "slots"

            GameTile { game: "7"; width: 540; textSize: 44; text: "DEVEZARAZ AZIVE" }
            GameTile { game: "8"; width: 540; textSize: 44; text: "CLASSIC SLOT" }
        }
    }

    Clip { objectName: "GameHolder" }

    Dialog {
        objectName: "WarningDialog"
        closeName: "CloseBTN"
        panelWidth: 720
        panelHeight: 340
        visible: false

        Label {
            objectName: "txtMessage"
            width: parent.width
            height: parent.height - Theme.control - 20
            size: 22
            align: Text.AlignHCenter
            wrap: true
            fit: true
        }
        Button { objectName: "CancelBTN"; x: parent.width / 2 - width - 12; y: parent.height - height; width: 240 }
        Button { objectName: "ContinueBTN"; x: parent.width / 2 + 12; y: parent.height - height; width: 240; kind: "danger" }
    }
}
