import QtQuick
import Kavomark
import Kavomark.Widgets

BetPage {
    cancel: true

    Panel {
        x: Theme.margin
        y: 690
        width: 480
        height: 64

        Caption { objectName: "txtRiskText"; x: 18; width: 160; height: 64; size: Theme.large; color: Theme.text }
        StakeField { objectName: "ToRiskTxt"; placeholderName: "AmountTxt"; x: 186; y: 6; width: 288; height: 52; size: 28 }
    }
}
