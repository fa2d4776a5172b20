import QtQuick
import Kavomark.Widgets

AccountDialog {
    objectName: "AccountHistoryScrn"
    panelWidth: 1064
    panelHeight: 583

    Row {
        spacing: 8

        Tab { objectName: "SportsTabBtn"; labelName: "txtTextZ"; width: 328 }
        Tab { objectName: "TournamentTabBtn"; labelName: "txtTextZ"; width: 328 }
        Tab { objectName: "FantasyTabBtn"; labelName: "txtTextZ"; width: 328 }
    }
    WagerColumns { y: 58; width: 1000; whenName: "txtGradedLabel"; firstName: "txtWonLabel"; secondName: "txtLostLabel" }
    List { objectName: "TopDataContainer"; y: 96; width: 1016; height: 371; spacing: 0; step: 100 }
}
