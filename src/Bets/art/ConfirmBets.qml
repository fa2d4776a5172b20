import QtQuick
import Kavomark
import Kavomark.Widgets

BetPage {
    objectName: "ConfirmBets"
    cancel: true

    Panel {
        x: Theme.margin
        y: 690
        width: 644
        height: 64

        Caption { objectName: "txtRiskText"; x: 12; width: 100; height: 64; size: Theme.body; align: Text.AlignRight }
        Label { objectName: "Risking"; x: 122; width: 190; height: 64; size: 28; bold: true; color: Theme.gold; fit: true }
        Rectangle { x: 322; y: 12; width: 1; height: 40; color: Theme.line }
        Caption { objectName: "toWinText"; x: 330; width: 100; height: 64; size: Theme.body; align: Text.AlignRight }
        Label { objectName: "ToWin"; x: 440; width: 192; height: 64; size: 28; bold: true; color: Theme.won; fit: true }
    }
}
