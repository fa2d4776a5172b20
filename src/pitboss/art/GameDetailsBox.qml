import Kavomark.Widgets

Dialog {
    objectName: "GameDetailsBox"
    panelWidth: 1040
    panelHeight: 560

    List { objectName: "DataContainer"; width: bodyWidth; height: bodyHeight; spacing: 2; step: 100 }
}
