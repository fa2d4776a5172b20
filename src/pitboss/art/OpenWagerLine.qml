import Kavomark.Widgets

WagerLine {
    Cell { objectName: "WagerID"; x: 12; width: 220; bold: true }
}
