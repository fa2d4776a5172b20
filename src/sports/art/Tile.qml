import QtQuick
import Kavomark

// An illustrated button: a coloured ground with one of the emblems. Its second frame is the ticked look.
Clip {
    id: root

    property string emblem
    property alias picture: picture
    readonly property bool ticked: frame === 2
    readonly property var grounds: ({
        Football: "#1d7040", Basketball: "#9c4517", Baseball: "#1f5aa8", Softball: "#8a2f6b", Hockey: "#1a708f",
        Soccer: "#13756a", Other: "#5c3aa8", AutoRacing: "#9e2833", Golf: "#1b6a94", UFC: "#7d2733",
        Boxing: "#33479e", Tennis: "#2c7339", HighSchool: "#9a2c46", Amateur: "#3b4fa6", International: "#274a99",
        Straight: "#17734a", Parlay: "#5637ad", Teaser: "#1c5da6", Reverses: "#9a4a1c", Futures: "#7a2f86",
        Horses: "#2c6e35", Trophy: "#7d5612" })
    readonly property color ground: shownGrey ? "#333a4c" : Qt.lighter(grounds[emblem], pressed ? 0.75 : hovered ? 1.15 : 1)

    radius: 16
    totalFrames: 2

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: root.ground }
            GradientStop { position: 1; color: Qt.tint(root.ground, "#c80d1730") }
        }
    }
    Picture {
        id: picture
        source: "sports/emblems/" + root.emblem
        width: 1.2 * height
        opacity: root.shownGrey ? 0.4 : 1
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.width: root.ticked ? 3 : 1
        border.color: root.ticked ? Theme.gold : Qt.lighter(root.ground, 1.35)
    }
}
