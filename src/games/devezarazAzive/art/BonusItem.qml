import QtQuick
import Kavomark

// A painting at the auction, under its cloth or unveiled. Only a pick tells whether it is the real one.
Clip {
    id: root

    property int number: 1

    width: 272; height: 224
    labels: ["open", "closed"]

    Picture { source: root.frame === 1 ? "devezarazAzive/bonus/painting" + root.number : "devezarazAzive/bonus/veiled"; grey: verdict.label === "fake" }
    Clip {
        id: verdict
        objectName: "verdict"
        labels: ["none", "fake", "masterpiece"]

        Box {
            visible: verdict.label === "fake"
            x: 56; y: 80; width: 160; height: 64
            rotation: -14
            color: "#fff6e6"; borderColor: "#b80f0c"; borderWidth: 5
            Title { anchors.fill: parent; align: Text.AlignHCenter; size: 42; spacing: 3; color: "#b80f0c"; text: "FAKE" }
        }
        Box {
            visible: verdict.label === "masterpiece"
            x: 18; y: 170; width: 236; height: 46
            radius: 23
            color: "#b80f0c"; borderColor: "#ffe27a"; borderWidth: 3
            glow: "#ffe27a"
            Title { anchors.fill: parent; align: Text.AlignHCenter; size: 26; text: "MASTERPIECE" }
        }
    }
}
