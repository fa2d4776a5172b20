import QtQuick
import Kavomark
import Kavomark.Widgets

StoreDialog {
    objectName: "BuyTokensDialog"
    panelWidth: 984
    panelHeight: 500

    Label { objectName: "txInfoText"; x: 216; width: 720; height: 32; size: 22; bold: true; fit: true; align: Text.AlignHCenter }
    Caption { objectName: "txtTypeText"; y: 44; width: 204; height: 56 }
    Caption { objectName: "txtLimitsText"; y: 116; width: 124; height: 80; wrap: true }
    Label { objectName: "txtGameText"; x: 124; y: 120; width: 80; height: 32; size: Theme.small; color: Theme.muted; fit: true; align: Text.AlignRight }
    Label { objectName: "txtWeekText"; x: 124; y: 160; width: 80; height: 32; size: Theme.small; color: Theme.muted; fit: true; align: Text.AlignRight }
    Caption { objectName: "txtCostText"; y: 214; width: 204; height: 94; wrap: true }

    TokenColumn { number: 1 }
    TokenColumn { number: 2 }
    TokenColumn { number: 3 }
    TokenColumn {
        number: 4

        Clip {
            objectName: "unlimG4"

            Label { objectName: "txt1"; x: 8; y: 76; width: 158; height: 32; bold: true; fit: true; align: Text.AlignHCenter }
            Label { objectName: "txt2"; x: 8; y: 116; width: 158; height: 32; bold: true; fit: true; align: Text.AlignHCenter }
        }
    }

    Picture { x: 152; y: bodyHeight - height; width: 52; height: 52; source: "shell/purse4" }
    Select { objectName: "SelectPack"; autoText: true; maxItems: 7; x: 216; y: bodyHeight - height; width: 538 }
    Button { objectName: "NextBtn"; x: 762; y: bodyHeight - height; width: 174; kind: "primary" }
}
