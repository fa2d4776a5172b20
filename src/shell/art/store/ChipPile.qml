import QtQuick
import Kavomark

// Up to nine chips of one purse, heaped up.
Clip {
    id: root

    property int purse: 1
    property int count: 3
    // Each chip's centre, in hundredths of the width. The first is in front.
    readonly property var places: [[50, 42], [27, 46], [73, 46], [38, 22], [62, 22], [12, 48], [88, 48], [20, 26], [80, 26]]

    height: width * 0.68

    Repeater {
        model: root.places.slice(0, root.count).reverse()

        Item {
            id: chip

            required property var modelData

            x: modelData[0] * root.width / 100 - width / 2
            y: modelData[1] * root.width / 100 - width / 2
            width: root.width * (modelData[0] === 50 ? 0.46 : 0.36)
            height: width

            Rectangle { x: -1; y: 1; width: chip.width + 2; height: width; radius: width / 2; color: "#99000000" }
            Picture { anchors.fill: parent; source: "shell/purse" + root.purse }
        }
    }
}
