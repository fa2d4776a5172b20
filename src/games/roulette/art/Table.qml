import QtQuick
import Kavomark
import Kavomark.Kit

Clip {
    width: 1920
    height: 1080

    Picture { objectName: "bg"; width: 1920; height: 1080; source: "roulette/Felt" }

    Clip { objectName: "wheel3D"; x: 296; y: 384; Rotor {} }
    Clip {
        objectName: "ballAnimCnt"
        x: 49; y: 137

        Clip { objectName: "ballAnim"; x: 247; y: 247; Ball {} }
    }

    Clip {
        objectName: "ZoomInWheel"
        x: 1562; y: 20

        Item {
            x: 4; y: 90; width: 328; height: 260
            clip: true

            Rectangle { anchors.fill: parent; color: "#2a1206" }
            Rotor { x: 164; y: -190; scale: 2.18; density: 2.18 }
        }
        Plate { y: 86; width: 336; height: 268; radius: 12; color: "transparent"; borderColor: "#e9c56b"; borderWidth: 7 }
    }

    Plate {
        objectName: "history"
        x: 28; y: 684; width: 536; height: 194
        radius: 18; color: "#05070d"; borderColor: "#8a7034"; borderWidth: 2.5

        Title { y: 8; width: 536; height: 40; text: "LAST NUMBERS"; size: 26; spacing: 3; align: Text.AlignHCenter; color: Theme.gold }
        Repeater {
            model: 12

            // Frame 1 is a red number, 2 a black one, 3 a zero.
            Label {
                objectName: "tf" + index
                x: 32 + 172 * (index >> 2); y: 48 + 34 * (index % 4); width: 128; height: 32
                totalFrames: 3
                size: 30; bold: true
                color: ["#cc0000", "#ffffff", "#35d035"][frame - 1]
                align: [Text.AlignLeft, Text.AlignRight, Text.AlignHCenter][frame - 1]

                Plate {
                    z: -1; x: -14; width: 156; height: 32; radius: 8
                    color: "#0e1320"; borderColor: Theme.gold; borderWidth: index === 0 && parent.text ? 2 : 0
                }
            }
        }
    }

    Clip { objectName: "betPlaceNumberMarkers"; NumberMarkers { objectName: "numberMarkers" } }
    Clip { objectName: "betsCnt" }
    BetPlacers { objectName: "betPlacers" }
    Clip {
        objectName: "marker"
        visible: false

        Picture { x: -15.5; y: -48; source: "roulette/Dolly" }
    }

    TrackCells {
        objectName: "neighboursSelector"

        RoundButton { objectName: "leftArrow"; x: 1150; y: 208; width: 64; height: 64; icon: "minus" }
        Label { objectName: "nrTf"; x: 1214; y: 208; width: 92; height: 64; size: 48; bold: true; align: Text.AlignHCenter }
        RoundButton { objectName: "rightArrow"; x: 1306; y: 208; width: 64; height: 64; icon: "plus" }
    }

    Repeater {
        model: [1, 5, 10, 25, 100, 500]

        // Frame 2 is lit.
        Clip {
            objectName: "chip" + (index + 1)
            x: 40 + 108 * index; y: 916; width: 96; height: 96
            totalFrames: 2

            Plate { x: -5; y: -13; width: 106; height: 106; radius: 53; color: "#fdf575"; visible: parent.frame === 2 }
            Picture { y: parent.frame === 2 ? -8 : 0; width: 96; height: 96; source: "kit/chips/Top" + modelData }
        }
    }

    TableButton { objectName: "payoutsBtn"; x: 730; y: 920; width: 220; text: "PAYOUTS"; color: "#1b2440" }
    TableButton { objectName: "rebetBtn"; x: 1092; y: 920; width: 236; text: "REBET"; visible: false }
    TableButton { objectName: "rebetAndpinBtn"; x: 1344; y: 920; width: 300; text: "REBET & SPIN"; color: Theme.green; visible: false }
    TableButton { objectName: "clearBetsBtn"; x: 1092; y: 920; width: 236; text: "CLEAR"; visible: false }
    TableButton { objectName: "spinBtn"; x: 1660; y: 920; width: 236; text: "SPIN"; primary: true }
    MoneyBar {
        RoundButton { objectName: "muteBtn"; x: 1840; y: 5; totalFrames: 2; icon: frame === 1 ? "sound" : "mute" }
    }

    Plate {
        objectName: "tooltip"
        width: Math.max(tip.width + 18, 30); height: 44
        radius: 10
        color: "#0b1020"; borderColor: "#e9c56b"; borderWidth: 2
        visible: false

        Label { id: tip; objectName: "tf"; x: 9; height: 44; size: 28; bold: true }
    }

    Popup {
        objectName: "MessagePopup"
        panelSize: Qt.size(760, 330)

        Label { objectName: "tf"; x: 50; y: 20; width: 660; height: 190; size: 38; wrap: true; align: Text.AlignHCenter }
    }
    Popup {
        objectName: "PayputPopup"
        panelSize: Qt.size(960, 850)
        inset: 60

        Title { y: 28; width: 960; height: 70; text: "PAYOUTS"; size: 52; spacing: 5; align: Text.AlignHCenter; color: Theme.gold }
        Column {
            x: 48; y: 112; width: 864

            PayRow { bet: "Straight up"; note: "1 number"; pays: "35 to 1" }
            PayRow { bet: "Split"; note: "2 numbers"; pays: "17 to 1" }
            PayRow { bet: "Street"; note: "3 numbers"; pays: "11 to 1" }
            PayRow { bet: "Corner"; note: "4 numbers"; pays: "8 to 1" }
            PayRow { bet: "Top line"; note: "0, 00, 1, 2 and 3"; pays: "6 to 1" }
            PayRow { bet: "Six line"; note: "6 numbers"; pays: "5 to 1" }
            PayRow { bet: "Column"; note: "12 numbers"; pays: "2 to 1" }
            PayRow { bet: "Dozen"; note: "12 numbers"; pays: "2 to 1" }
            PayRow { bet: "Even chance"; note: "Colour, odd or even, low or high"; pays: "1 to 1" }
        }
    }
}
