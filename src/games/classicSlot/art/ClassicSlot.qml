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
    // Swings down towards the player with each spin, from `pull` 0, upright, to 1. It only shows the spin.
    Clip {
        id: lever

        property real pull: 0
        readonly property real angle: pull * 115 * Math.PI / 180

        objectName: "lever"

        Picture {
            x: 1120; y: 196
            transformOrigin: Item.Bottom
            scaleY: Math.cos(lever.angle)
            source: "classicSlot/lever/rod"
        }
        Picture { x: 1118; y: 405; source: "classicSlot/lever/hub" }
        Picture {
            objectName: "knob"
            x: 1101; y: 386 - 234 * Math.cos(lever.angle)
            scale: 1 + 0.18 * Math.sin(lever.angle)
            source: "classicSlot/lever/knob"
        }
    }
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
