import QtQuick
import Kavomark

Clip {
    id: root

    // Multiples of the bet by symbol code; the code fills it.
    property var payouts: []

    objectName: "cabinet"
    width: 1366; height: 768
    clip: true

    Picture { objectName: "bg"; source: "classicSlot/cabinet" }
    PayGlass { x: 12; title: "3 ON A LINE"; codes: [7, 6, 8, 5]; payouts: root.payouts }
    PayGlass { x: 1182; title: "9 LINES"; codes: [4, 3, 2, 1]; payouts: root.payouts }
    Clip {
        objectName: "forcedStopBg"
        opacity: 0
        Rectangle { x: 246; y: 140; width: 792; height: 385; color: "#ffb52e" }
    }
    Clip {
        x: 246; y: 140; width: 792; height: 385
        clip: true
        Clip { objectName: "reels"; x: 122; y: 43 }
    }
    Picture { objectName: "darkLines"; x: 232; y: 140; source: "classicSlot/darkLines" }
    Paylines { objectName: "paylines"; x: 232; y: 140 }
    Controllers { objectName: "controllers" }
    Box { objectName: "dimLayer"; width: 1366; height: 768; radius: 0; color: "#0e0c0c"; solid: true; opacity: 0; visible: false }
    Paytable { objectName: "paytable"; x: 234; y: 127; payouts: root.payouts; visible: false }
}
