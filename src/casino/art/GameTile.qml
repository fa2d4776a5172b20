import QtQuick
import Kavomark

// The picture leaves its lowest quarter to the label.
Clip {
    id: root

    property string game
    property alias text: caption.text
    property alias textSize: caption.size

    objectName: "Game" + game + "Btn"
    width: 316
    height: width * 280 / 300
    radius: width * 0.06

    Picture {
        anchors.fill: parent
        source: "casino/tiles/" + (root.game === "Slots" ? "Slots" : "Game" + root.game)
        opacity: root.shownGrey ? 0.5 : 1
    }
    Box {
        anchors.fill: parent
        radius: root.radius
        color: root.pressed ? "#50000000" : "transparent"
        borderColor: root.shownGrey ? "#20ffffff" : root.hovered ? Theme.gold : "#70e9c56b"
        borderWidth: 2
    }
    Item {
        y: root.height * 0.875 + 26 - caption.size * 0.42

        Title {
            id: caption
            objectName: "txtText"
            x: 12
            y: implicitHeight > size * 1.5 ? -46 : -26
            width: root.width - 24
            size: 28
            wrap: true
            maxLines: 2
            align: Text.AlignHCenter
            color: root.shownGrey ? Theme.muted : Theme.text
        }
    }
}
