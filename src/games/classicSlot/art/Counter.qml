import QtQuick
import Kavomark

// Shows the digits of its text as lit segments. More digits than it has places are narrowed to fit.
TextField {
    id: root

    property int places: 8
    property alias caption: heading.text
    readonly property int shownPlaces: Math.max(places, text.length)

    y: 656; width: places * 30 + 22; height: 72

    Title { id: heading; y: -34; width: root.width; height: 30; size: 20; spacing: 3; align: Text.AlignHCenter; color: Theme.gold }
    Box { anchors.fill: parent; color: "#140403"; borderColor: "#aeb8c6"; borderWidth: 3; radius: 12 }
    Clip {
        x: root.width - 11; y: 11
        scaleX: root.places / root.shownPlaces

        Repeater {
            model: root.shownPlaces
            Picture {
                objectName: "d" + index
                x: -31 - 30 * index
                source: "classicSlot/digits/place" + (index < root.text.length ? Number(root.text[root.text.length - 1 - index]) + 2 : 1)
            }
        }
    }
}
