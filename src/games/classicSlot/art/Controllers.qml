import QtQuick
import Kavomark
import Kavomark.Kit

Clip {
    MachineButton { objectName: "helpBtn"; x: 18; y: 624; width: 60; height: 58; icon: "help"; color: "#3d4a8f" }
    MachineButton { objectName: "soundsBtn"; x: 18; y: 690; width: 60; height: 58; icon: "sound"; color: "#3d4a8f" }
    MachineButton { objectName: "soundsOffBtn"; x: 18; y: 690; width: 60; height: 58; icon: "mute"; color: "#7a2a3a"; visible: false }

    MachineButton { objectName: "betDecrBtn"; x: 100; y: 656; width: 62; height: 72; icon: "minus"; color: "#1c62c9" }
    Counter { objectName: "totalBetTf"; x: 168; places: 5; caption: "BET" }
    MachineButton { objectName: "betIncrBtn"; x: 346; y: 656; width: 62; height: 72; icon: "plus"; color: "#1c62c9" }
    Counter { objectName: "balanceTf"; x: 428; caption: "BALANCE" }
    Counter { objectName: "winTf"; x: 706; caption: "WIN" }

    MachineButton { objectName: "autoSpinBtn"; x: 988; y: 656; width: 150; height: 72; text: "AUTO SPIN"; textSize: 22; color: "#ffb52e"; textColor: Theme.ink }
    MachineButton { objectName: "autoSpinStopBtn"; x: 988; y: 656; width: 150; height: 72; text: "STOP AUTO"; textSize: 22; color: "#c9162c"; visible: false }
    MachineButton {
        id: spin
        objectName: "spinBtn"
        labels: ["spin", "stop"]
        x: 1156; y: 628; width: 192; height: 114
        radius: 28
        text: frame === 1 ? "SPIN" : "STOP"
        textSize: 50
        color: frame === 1 ? "#128a34" : "#c9162c"
    }
    MachineButton {
        objectName: "spinDisabled"
        anchors.fill: spin
        radius: 28
        text: "SPIN"
        textSize: 50
        color: "#128a34"
        enabled: false
        visible: false
    }
}
