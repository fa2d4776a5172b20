import QtQuick
import Kavomark
import Kavomark.Widgets

Dialog {
    objectName: "InviteCustomDialog"
    panelWidth: 704
    panelHeight: 620

    Box {
        objectName: "Offer"
        width: bodyWidth; height: 84
        color: Theme.well

        Picture { x: 14; y: 12; width: 60; height: 60; source: "shell/purse1" }
        Title { objectName: "txtInstructionsText"; x: 90; y: 4; width: bodyWidth - 104; height: 76; size: Theme.large; wrap: true; fit: true }
    }
    Clip {
        objectName: "InviteListMC"
        y: 100

        Label { objectName: "txtInstructionsText"; width: bodyWidth; height: 28; fit: true }
        Column {
            y: 36
            spacing: 4

            Field { objectName: "EmailText0"; placeholderName: "EmailLabel0"; width: bodyWidth; height: 46 }
            Field { objectName: "EmailText1"; placeholderName: "EmailLabel1"; width: bodyWidth; height: 46 }
            Field { objectName: "EmailText2"; placeholderName: "EmailLabel2"; width: bodyWidth; height: 46 }
            Field { objectName: "EmailText3"; placeholderName: "EmailLabel3"; width: bodyWidth; height: 46 }
            Field { objectName: "EmailText4"; placeholderName: "EmailLabel4"; width: bodyWidth; height: 46 }
        }
    }
    List { objectName: "DataContainer"; y: 112; width: 656; height: 260; spacing: 0; step: 130 }
    Label { objectName: "txtNoteText"; y: 392; width: bodyWidth; height: 50; size: Theme.small; color: Theme.muted; wrap: true; fit: true; align: Text.AlignHCenter }
    Button { objectName: "InviteButton"; x: (bodyWidth - width) / 2; y: bodyHeight - height; width: 300; kind: "primary"; icon: "mail" }
}
