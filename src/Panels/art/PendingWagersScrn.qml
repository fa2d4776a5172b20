import Kavomark.Widgets

AccountDialog {
    objectName: "PendingWagersScrn"
    panelWidth: 904
    panelHeight: 508

    WagerColumns { y: -6; width: 840; whenName: "txtPlacedLabel"; firstName: "txtRiskLabel"; secondName: "txtToWinLabel" }
    List { objectName: "DataContainer"; y: 32; width: 856; height: 360; spacing: 0; step: 50 }
}
