import QtQuick
import Kavomark
import Kavomark.Widgets

// The title row: the section's mark, then the screen's name.
Row {
    property alias size: logo.size
    readonly property alias title: title.text

    x: Theme.margin
    y: Theme.headerHeight + Theme.gap
    height: Theme.control
    spacing: 16

    Logo { id: logo; height: parent.height }
    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 2; height: logo.size; color: Theme.line; visible: title.text !== "" }
    Title { id: title; objectName: "TitleText"; width: Math.min(implicitWidth, 320); height: parent.height; size: logo.size }
}
