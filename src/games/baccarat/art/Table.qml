import QtQuick
import Kavomark
import Kavomark.Kit

CardTableArt {
    felt: "baccarat/Felt"
    places: [
        BetPlace { number: 1; centreY: 460; height: 92; halfAngle: 10.5 },
        BetPlace { number: 2; centreY: 584; height: 124; halfAngle: 12 },
        BetPlace { number: 3; centreY: 736; height: 148; halfAngle: 13 }
    ]

    WinValue { objectName: "winValue1"; winShift: Qt.point(96, 96); lossShift: Qt.point(212, 90) }
    WinValue { objectName: "winValue2"; winShift: Qt.point(26, 98); lossShift: Qt.point(210, 79) }
    WinValue { objectName: "winValue3"; winShift: Qt.point(25, 77); lossShift: Qt.point(210, 67) }

    Plate {
        x: 28; y: 500; width: 250; height: 342
        radius: 18; color: "#0d1222"; borderColor: "#8a7034"; borderWidth: 2.5

        Title { y: 12; width: 250; height: 40; text: "HISTORY"; size: 28; spacing: 3; align: Text.AlignHCenter; color: Theme.gold }
        Clip {
            objectName: "history"
            x: 18; y: 32; width: 214; height: 23 + 7 * 39 - 2
            clip: true

            Repeater {
                model: 14
                Plate { x: index % 2 * 110; y: 23 + (index >> 1) * 39; width: 104; height: 35; radius: 8; color: "#151b2e" }
            }
            Repeater {
                model: 8

                Clip {
                    objectName: "item" + (index + 1)
                    y: 23 + Math.max(6 - index, 0) * 39
                    opacity: 0

                    HistoryCell { objectName: "a"; winning: "#2560c4" }
                    HistoryCell { objectName: "b"; x: 110; winning: Theme.red }
                }
            }
        }
    }

    Plate {
        objectName: "paytable"
        x: 1040; y: 500; width: 856; height: 380
        radius: 24; color: "#0d1222"; borderColor: "#e9c56b"; borderWidth: 3
        opacity: 0
        visible: opacity > 0

        Title { y: 22; width: parent.width; height: 56; text: "PAY TABLE"; size: 42; spacing: 4; align: Text.AlignHCenter; color: Theme.gold }
        Column {
            x: 36; y: 90; width: parent.width - 72

            PayRow { bet: "Player"; note: "A tie returns the stake"; pays: "1 to 1" }
            PayRow { bet: "Banker"; note: "A tie returns the stake"; pays: "19 to 20" }
            PayRow { bet: "Tie"; note: "Both hands are equal"; pays: "8 to 1" }
            PayRow { bet: "Limit"; note: "On each place"; pays: "$500" }
        }
    }
    RoundButton { objectName: "helpBtn"; x: 1760; y: 1019; icon: "help" }
}
