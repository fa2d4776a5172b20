import QtQuick
import Kavomark
import Kavomark.Widgets

// An illustrated button of the start screen.
Clip {
    id: root

    property string picture

    radius: 16
    scale: pressed ? 0.98 : 1

    Picture { anchors.fill: parent; source: "fantasy/tiles/" + root.picture; opacity: root.shownGrey ? 0.45 : 1 }
    Title {
        objectName: "txtText"
        x: 12
        y: root.height * 0.78 + 2
        width: root.width - 24
        height: root.height * 0.22
        align: Text.AlignHCenter
        size: root.height > 240 ? Theme.title : Theme.large
        color: root.shownGrey ? Theme.muted : Theme.text
        fit: true
    }
}
