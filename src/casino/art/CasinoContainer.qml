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

        Page { titleName: "TitleText"; title: "CASINO" }
        Grid {
            x: Theme.margin; y: 140
            columns: 4
            columnSpacing: 18
            rowSpacing: 14
            visible: tiles.label === "main"

            GameTile { game: "1"; text: "BLACK JACK" }
            GameTile { game: "2"; text: "ROULETTE" }
            GameTile { game: "6"; text: "BACCARAT" }
            GameTile { game: "3"; text: "VIDEO POKER" }
            GameTile { game: "Slots"; text: "SLOTS" }
            GameTile { game: "0"; text: "HOLD EM" }
            GameTile { game: "4"; text: "PAI GOV POKER" }
            GameTile { game: "5"; text: "CRAPS" }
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
