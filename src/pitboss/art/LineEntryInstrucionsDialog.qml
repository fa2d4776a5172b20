import Kavomark
import Kavomark.Widgets

Dialog {
    objectName: "LineEntryInstrucionsDialog"
    titleName: "TitleText"
    panelWidth: 1000
    panelHeight: 480

    Label { objectName: "InstructionsText"; width: bodyWidth; height: bodyHeight; lineHeight: 1.1; wrap: true; fit: true }
}
