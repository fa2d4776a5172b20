import Kavomark.Widgets

AccountDialog {
    objectName: "PendingWagersScrn"
    panelWidth: 1064
    panelHeight: 508

    WagerColumns { y: -6; width: 1000; whenName: "txtPlacedLabel"; firstName: "txtRiskLabel"; secondName: "txtToWinLabel" }
    List { objectName: "DataContainer"; y: 32; width: 1016; height: 360; spacing: 0; step: 50 }
}
