import QtQuick
import Kavomark
import Kavomark.Widgets

Sheet {
    component Card: PackageCard { y: 84; width: 136; height: 440; borderColor: "transparent" }
    component Limit: Label { x: 4; y: 300; width: 128; height: 32; bold: true; align: Text.AlignHCenter; fit: true }
    component Band: Caption { x: 16; width: 568; height: 26; align: Text.AlignHCenter }

    Table {
        width: 706
        height: 540

        Head { objectName: "PlayerLabel"; width: 436 }
        Head { objectName: "LoadLabel"; width: 210 }
    }
    Panel {
        x: 742; y: 140; width: 600; height: 540

        Title { objectName: "txtTypeText"; x: 16; y: 10; width: 568; height: 40; size: 26; align: Text.AlignHCenter; fit: true }
        Band { objectName: "txtCostText"; y: 48 }
        Row {
            x: 16
            spacing: 8

            Repeater {
                model: 3

                Card {
                    id: card

                    required property int index

                    number: index + 1

                    Limit { objectName: "txtLimitG" + card.number; y: 288 }
                    Limit { objectName: "txtLimitW" + card.number; y: 388 }
                }
            }
            Card {
                number: 4

                Clip {
                    objectName: "unlimG4"

                    Limit { objectName: "txt1"; y: 288 }
                    Limit { objectName: "txt2"; y: 388 }
                }
            }
        }
        Box { x: 16; y: 282; width: 568; height: 40; radius: 0; color: Theme.raised }
        Band { objectName: "txtLimitsText"; y: 289; color: Theme.text }
        Box { x: 16; y: 322; width: 568; height: 40; radius: 0 }
        Band { objectName: "txtGameText"; y: 330 }
        Box { x: 16; y: 414; width: 568; height: 40; radius: 0 }
        Band { objectName: "txtWeekText"; y: 422 }
    }
    Button { objectName: "ContinueBTN"; x: 1142; y: 692; kind: "primary" }
}
