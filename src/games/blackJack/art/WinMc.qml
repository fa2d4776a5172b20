import QtQuick
import Kavomark
import Kavomark.Kit

// A hand's result. Frame 1 names a blackjack, frame 2 adds what it pays, frame 3 is the text alone.
Clip {
    id: root

    objectName: "winMc"
    totalFrames: 3

    Plaque {
        objectName: "result"
        y: root.frame === 2 ? 92 : 62
        visible: root.frame > 1
        color: text.startsWith("WIN") ? Theme.green : text.startsWith("PUSH") ? "#2f4a86" : "#8f1f2b"
    }
    Plaque { objectName: "heading"; y: root.frame === 2 ? 42 : 62; visible: root.frame < 3; text: "BLACKJACK"; size: 26; textColor: Theme.gold }
}
