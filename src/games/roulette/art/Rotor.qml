import QtQuick
import Kavomark

// The ring of pockets, centred on its position, with the ball that rests in one of them.
Clip {
    objectName: "wheel"

    Picture { x: -200; y: -200; source: "roulette/Rotor" }
    Ball {}
}
