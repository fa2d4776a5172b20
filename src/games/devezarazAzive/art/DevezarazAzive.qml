import QtQuick
import Kavomark

Clip {
    width: 1366; height: 768
    clip: true

    Picture { objectName: "bg"; source: "devezarazAzive/studio" }
    Clip { objectName: "reels"; x: 286; y: 150; width: 794; height: 504; clip: true }
    Picture { objectName: "reelsMask"; x: 266; y: 130; source: "devezarazAzive/reelFrame" }
    Picture { objectName: "logo"; x: (parent.width - width) / 2; y: 62; source: "devezarazAzive/logo" }
    Paylines { objectName: "paylines"; x: 223; y: 170 }
    BottomBar { objectName: "bottomBar"; y: parent.height - height }
    StudioButton { objectName: "muteBtn"; x: 1236; y: 76; totalFrames: 2; icon: frame === 1 ? "sound" : "mute" }
    StudioButton {
        objectName: "musicBtn"
        x: 1300; y: 76
        totalFrames: 2
        Picture { anchors.centerIn: parent; width: 34; height: 34; source: parent.frame === 1 ? "devezarazAzive/musicOn" : "devezarazAzive/musicOff" }
    }
    Clip { objectName: "liftedSymbols" }
    Box { objectName: "disabler"; width: 1366; height: 768; radius: 0; color: "black"; solid: true; opacity: 0; visible: false }
    Clip { objectName: "helpLayer" }
    Clip { objectName: "bonusLayer" }
}
