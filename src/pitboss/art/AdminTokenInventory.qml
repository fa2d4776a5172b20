import QtQuick
import Kavomark
import Kavomark.Widgets

Sheet {
    tools: [
        ToolLabel { objectName: "DateLabel" },
        Select { objectName: "SelectPeriod"; autoText: true; maxItems: 7; width: 320 }
    ]

    Panel {
        x: Theme.margin; y: 140; width: 1318; height: 418

        Caption { objectName: "txtCostText"; x: 20; width: 1278; height: 56; align: Text.AlignHCenter }
        Row {
            x: 20
            y: 56
            spacing: 14

            Repeater {
                model: 4

                PackageCard {
                    id: card

                    required property int index

                    number: index + 1
                    width: 309
                    height: 342

                    Box { x: 16; y: 202; width: 277; height: 124; color: Theme.well }
                    Label { objectName: "txtPlayers" + card.number; x: 24; y: 212; width: 261; height: 68; size: 52; bold: true; align: Text.AlignHCenter; fit: true }
                    Caption { objectName: "Players" + card.index + "Label"; x: 24; y: 282; width: 261; height: 30; size: Theme.body; align: Text.AlignHCenter }
                }
            }
        }
    }
    Row {
        x: Theme.margin + 1
        y: 574
        spacing: 16

        Figure { label.objectName: "WeekLabel"; value { objectName: "txtBalance"; color: Theme.lost } }
        Figure { label.objectName: "AvailableLabel"; value { objectName: "Balance"; color: Theme.gold } }
        Figure { label.objectName: "LastLabel"; value { objectName: "txtPurchaseDate"; size: 26 } }
        Figure { label.objectName: "AmountLabel"; value.objectName: "PurchaseAmount" }
    }
}
