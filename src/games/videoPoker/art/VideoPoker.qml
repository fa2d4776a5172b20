import QtQuick
import Kavomark
import Kavomark.Kit

Clip {
    width: 1920; height: 1080

    Picture { source: "videoPoker/cabinet" }
    WinTable { objectName: "winTable"; x: 362; y: 118 }
    Clip { objectName: "cardsHolder" }
    Repeater {
        model: 5
        HeldMarker { objectName: "held" + (index + 1) + "Marker" }
    }

    Meter { x: 24; y: 570; caption: "CREDITS"; field: "creditsTf" }
    Meter { x: 24; y: 750; caption: "BET"; field: "betTf" }
    Meter { x: 1616; y: 570; caption: "WIN"; field: "winTf"; ink: "#ffd94a" }
    Meter { x: 1616; y: 750; caption: "TOTAL"; field: "totalTf" }

    MachineButton { objectName: "muteBtn"; x: 36; y: 964; width: 96; height: 96; radius: 48; totalFrames: 2; icon: frame === 1 ? "sound" : "mute"; iconSize: 44; color: "#6a35d0" }
    MachineButton { objectName: "decreaseCreditValBtn"; x: 240; y: 964; width: 96; height: 96; radius: 20; icon: "minus"; iconSize: 44; color: "#1c62e0" }
    Plate {
        id: credit

        // The code fills it; frame k shows the k-th.
        property var values: []

        objectName: "creditEqualsMc"
        x: 346; y: 964; width: 270; height: 96
        radius: 18
        totalFrames: 6
        color: "#05011a"; borderColor: "#3df0ff"; borderWidth: 3
        Label { y: 8; width: 270; height: 32; size: 26; spacing: 2; align: Text.AlignHCenter; color: "#9df6ff"; text: "1 CREDIT =" }
        Label { y: 38; width: 270; height: 52; size: 44; bold: true; align: Text.AlignHCenter; text: "$" + credit.values[credit.frame - 1] }
    }
    MachineButton { objectName: "increaseCreditValBtn"; x: 626; y: 964; width: 96; height: 96; radius: 20; icon: "plus"; iconSize: 44; color: "#1c62e0" }
    MachineButton { objectName: "betOneBtn"; x: 830; y: 964; width: 260; height: 96; radius: 20; text: "BET ONE"; textSize: 40; color: "#ffc933"; textColor: Theme.ink }
    MachineButton { objectName: "betMaxBtn"; x: 1110; y: 964; width: 260; height: 96; radius: 20; text: "BET MAX"; textSize: 40; color: "#ff9a2b"; textColor: Theme.ink }
    MachineButton { objectName: "dealBtn"; x: 1478; y: 956; width: 406; height: 112; radius: 28; text: "DEAL"; textSize: 64; color: "#128a34" }
    MachineButton { objectName: "drawBtn"; x: 1478; y: 956; width: 406; height: 112; radius: 28; text: "DRAW"; textSize: 64; color: "#d0166e"; visible: false }
}
