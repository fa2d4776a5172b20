import QtQuick
import Kavomark
import Kavomark.Widgets

// A box of a CheckBoxGroup. It is checked while its child "CheckBox" stands on frame 2.
Clip {
    id: root

    property alias round: tick.round

    radius: 8
    opacity: shownGrey ? 0.45 : 1

    Tick {
        id: tick
        objectName: "CheckBox"
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        totalFrames: 2
        on: frame === 2
        lit: root.hovered
    }
    Label { objectName: "CheckBoxText"; x: 46; width: Math.max(root.width - x, 0); height: root.height; fit: true }
}
