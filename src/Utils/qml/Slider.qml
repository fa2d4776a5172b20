import QtQuick
import Kavomark
import Kavomark.Widgets

// A slim bar with a proportional thumb.
SimpleSlider {
    id: root

    width: 16
    height: 400

    Rectangle { x: 6; width: 8; height: root.height; radius: 4; color: "#22a9b8d8"; visible: root.scrolls }
    Box {
        objectName: "mcSliderElement"
        x: 6
        width: 8
        height: 400
        radius: 4
        hitMargin: 12
        color: pressed ? Theme.gold : hovered ? Theme.text : Theme.muted
    }
}
