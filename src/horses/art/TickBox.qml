import QtQuick
import Kavomark
import Kavomark.Widgets

// One of a runner's `count` columns, which share the width of their holder.
StateButton {
    id: root

    property int position
    property int count: 1

    x: position * width
    width: 208 / count
    height: 46

    Tick { anchors.centerIn: parent; on: root.selected; lit: root.lit; scale: root.down ? 0.9 : 1 }
}
