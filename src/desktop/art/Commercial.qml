import QtQuick
import Kavomark

// An advertisement for something that does not exist.
Clip {
    id: root

    // Moves the drink across the picture, from 0 to 1.
    property real progress: 1

    clip: true

    Picture { anchors.fill: parent; source: "desktop/beach" }
    Picture { x: 10 + 50 * root.progress; y: root.height - 236; width: 160; height: 220; rotation: 8 - 14 * root.progress; source: "desktop/lemonade" }
    Title { x: 240; y: 34; width: root.width - 260; height: 110; size: 46; wrap: true; color: "#10284f"; text: "LONG SHOT LEMONADE" }
    Label { x: 240; y: root.height - 60; width: root.width - 260; height: 40; size: 22; bold: true; color: "#4a2c05"; text: "Sweet, against all odds." }
}
