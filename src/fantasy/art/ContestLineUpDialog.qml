import QtQuick
import Kavomark
import Kavomark.Widgets

Dialog {
    titleName: "TitleText"
    panelWidth: 617
    panelHeight: 592

    Clip { objectName: "DataContainer" }
    TotalPoints { y: 426 }
}
