import QtQuick
import Kavomark
import Kavomark.Widgets

Page {
    titleName: "TitleText"

    Label { objectName: "BetConfirmTitle"; x: Theme.margin; y: 132; width: contentWidth; height: 72; size: Theme.large; bold: true; align: Text.AlignHCenter; wrap: true; fit: true }
    Subject { y: 214; height: 156 }
    Matchup { x: Theme.margin; y: 390; width: contentWidth; height: 270 }
    Button { objectName: "AcceptDeclineBtn"; x: 373; y: 684; width: 300; height: 60; kind: "danger"; textSize: Theme.large }
    Button { objectName: "AcceptAcceptBtn"; x: 693; y: 684; width: 300; height: 60; kind: "primary"; textSize: Theme.large }
    Question { objectName: "DeclineBetCancel" }
    Success { objectName: "ConfirmBetAccept"; messageName: "BetConfirmTxt"; buttonName: "OKBtn" }
}
