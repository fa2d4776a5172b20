import QtQuick
import Kavomark

// Centred on its position. It turns against what carries it, so that its highlight stays upright.
Clip {
    objectName: "ball"
    rotation: -parent.rotation
    visible: false

    Picture { x: -12; y: -12; source: "roulette/Ball" }
}
