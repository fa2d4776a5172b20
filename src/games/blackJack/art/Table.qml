import QtQuick
import Kavomark
import Kavomark.Kit

CardTableArt {
    component Action: TableButton {
        // Counted from the right.
        property int slot

        x: 1660 - 252 * slot
        y: 908
        width: 236
        visible: false
    }

    felt: "blackJack/Felt"
    places: [
        Spot { objectName: "betPlace1"; x: 282; y: 522; width: 274; height: 224; stake: Qt.point(100, 85) },
        Spot { objectName: "betPlace2"; x: 808; y: 632; width: 304; height: 230; stake: Qt.point(115, 88) },
        Spot { objectName: "betPlace3"; x: 1355; y: 520; width: 294; height: 228; stake: Qt.point(110, 87) }
    ]

    Plaque { objectName: "dealerWinBj"; x: 1250; y: 296; text: "DEALER HAS BLACKJACK"; color: "#8f1f2b"; visible: false }
    Plaque { objectName: "checkForBlackjackMc"; x: 960; y: 396; text: "Checking for Blackjack…"; visible: false }
    Clip {
        objectName: "arrow"
        visible: false

        Picture { x: -width / 2; y: -10; source: "blackJack/Arrow" }
    }
    Clip {
        objectName: "insuranceMarker"
        x: 1400
        totalFrames: 2
        visible: false

        Plaque { y: 24; size: 34; text: parent.frame === 1 ? "INSURANCE?" : "EVEN MONEY?"; textColor: Theme.gold }
    }

    Action { objectName: "splitBtn"; slot: 3; text: "SPLIT"; color: "#6a35a8" }
    Action { objectName: "doubleBtn"; slot: 2; text: "DOUBLE" }
    Action { objectName: "hitBtn"; slot: 1; text: "HIT"; color: Theme.green }
    Action { objectName: "standBtn"; slot: 0; text: "STAND"; color: Theme.red }

    Action { objectName: "yesToAllBtn"; slot: 3; text: "YES TO ALL"; color: Theme.green }
    Action { objectName: "yesBtn"; slot: 2; text: "YES"; color: Theme.green }
    Action { objectName: "noBtn"; slot: 1; text: "NO"; color: Theme.red }
    Action { objectName: "noToAllBtn"; slot: 0; text: "NO TO ALL"; color: Theme.red }
}
