import QtQuick
import Kavomark
import Kavomark.Widgets

// The section's mark.
Clip {
    property alias size: words.size

    objectName: "LogoMC"
    width: words.x + words.width
    height: Theme.control

    Icon { id: cup; anchors.verticalCenter: parent.verticalCenter; name: "trophy"; size: words.size + 2; tint: Theme.gold }
    Title {
        id: words
        objectName: "txtText"
        x: cup.width + 8
        width: Math.min(implicitWidth, 300)
        height: parent.height
        size: 28
        color: Theme.gold
    }
}
