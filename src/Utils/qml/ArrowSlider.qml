import QtQuick
import Kavomark
import Kavomark.Widgets

// A bar with a track, arrows and a thumb of fixed height.
SimpleSlider {
    width: 44
    height: 400

    Box { objectName: "mcSliderBG"; width: 44; height: 400; color: Theme.well }
    IconButton { objectName: "mcSliderUp"; icon: "up" }
    IconButton { objectName: "mcSliderDown"; icon: "down" }
    Box {
        objectName: "mcSliderElement"
        x: 14
        width: 16
        height: 64
        radius: 8
        hitMargin: 14
        color: pressed ? Theme.gold : hovered ? Theme.text : Theme.muted
    }
}
