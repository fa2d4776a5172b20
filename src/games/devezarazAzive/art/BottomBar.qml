import QtQuick
import Kavomark

Clip {
    width: 1366; height: 140

    Picture { y: 17; source: "devezarazAzive/band" }
    Box { objectName: "traceOutBar"; x: 286; y: 25; width: 794; height: 37; radius: 18; color: "#1a0d04"; borderColor: "#d9a23c"; borderWidth: 2 }
    Label { objectName: "leftTraceTf"; x: 308; y: 25; width: 360; height: 37; size: 22; bold: true; fit: true }
    Label { objectName: "rightTraceTf"; x: 678; y: 25; width: 380; height: 37; size: 22; bold: true; fit: true; align: Text.AlignRight; color: Theme.gold }

    Meter { x: 124; width: 76; caption: "LINES"; field: "linesTf" }
    Meter { x: 310; width: 106; caption: "LINE BET"; field: "lineBetTf" }
    Meter { x: 476; width: 128; caption: "TOTAL BET"; field: "totalBetTf" }
    Meter { x: 612; width: 220; caption: "BALANCE"; field: "balanceTf" }
    Meter { x: 840; width: 184; caption: "WIN"; field: "winTf" }
    Picture { objectName: "spinBtnCircle"; x: 1200; y: -20; source: "devezarazAzive/spinRing" }

    Clip {
        objectName: "controls"

        StudioButton { objectName: "helpBtn"; x: 12; y: 72; icon: "help"; color: "#6a35b0" }
        StudioButton { objectName: "linesDecrBtn"; x: 76; y: 72; width: 46; icon: "minus" }
        StudioButton { objectName: "linesIncrBtn"; x: 202; y: 72; width: 46; icon: "plus" }
        StudioButton { objectName: "betPerLineDecrBtn"; x: 262; y: 72; width: 46; icon: "minus" }
        StudioButton { objectName: "betPerLineIncrBtn"; x: 418; y: 72; width: 46; icon: "plus" }
        StudioButton { objectName: "autoSpinBtn"; x: 1038; y: 72; width: 152; text: "AUTO SPIN"; textSize: 22; color: "#ffb52e"; textColor: Theme.ink }
        StudioButton { objectName: "spinBtn"; x: 1220; y: 0; width: 114; height: 114; radius: 57; text: "SPIN"; textSize: 36; color: "#cf1f1a" }
    }
    StudioButton { objectName: "stopBtn"; x: 1038; y: 72; width: 152; text: "STOP"; color: "#cf1f1a"; visible: false }
}
