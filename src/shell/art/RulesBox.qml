import QtQuick
import Kavomark
import Kavomark.Widgets

Dialog {
    objectName: "RulesBox"
    titleName: "DescriptionText"
    panelWidth: 1153
    panelHeight: 508

    Clip {
        objectName: "DataContainer"
        RulesText { objectName: "Content" }
    }
    ArrowSlider { objectName: "Slider"; x: 1061 }
}
