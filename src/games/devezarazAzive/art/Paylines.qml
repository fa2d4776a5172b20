import QtQuick
import Kavomark

Clip {
    id: root

    // Down the left rail, then down the right one. The line drawings are generated to meet their markers.
    readonly property var markerOrder: [4, 2, 8, 7, 1, 6, 10, 9, 3, 5, 14, 12, 18, 20, 16, 11, 17, 19, 13, 15]

    Repeater {
        model: 20
        Picture { objectName: "payline" + (index + 1); source: "devezarazAzive/lines/line" + (index + 1); visible: false }
    }
    Repeater {
        model: root.markerOrder
        PaylineNr { objectName: "paylineNr" + modelData; number: modelData; x: index < 10 ? 0 : 876; y: 46 * (index % 10) }
    }
}
