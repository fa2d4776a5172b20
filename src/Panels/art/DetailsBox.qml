import Kavomark.Widgets

Dialog {
    objectName: "DetailsBox"
    panelWidth: 784
    panelHeight: 540

    List { objectName: "DataContainer"; y: -16; width: 736; height: 440; spacing: 0 }
}
