import QtQuick
import Kavomark
import Kavomark.Widgets

// A ruled row for three names.
Clip {
    id: root

    property int index: 0
    readonly property color rule: "#bbbdbf"

    height: 28

    Rectangle { x: 190; width: 1.5; height: root.height; color: root.rule }
    Rectangle { x: 380; width: 1.5; height: root.height; color: root.rule }
    Rectangle { y: root.height - 1.5; width: root.width; height: 1.5; color: root.rule }
}
