import QtQuick
import Kavomark
import Kavomark.Widgets

SimulatedChoice {
    objectName: "PaymentSheet"
    title: "APP STORE"
    explanation: "This purchase is simulated: no money is involved, and nothing leaves your machine."
    confirmText: "Buy"
    panelHeight: 380

    Box {
        y: contentTop; width: bodyWidth; height: contentHeight
        color: Theme.row

        Picture { x: 20; y: 24; width: 72; height: 72; source: "shell/emblem" }
        Label { objectName: "Product"; x: 112; width: 320; height: parent.height; size: Theme.large; bold: true; wrap: true; fit: true }
        Label { objectName: "Price"; x: 440; width: 132; height: parent.height; size: 28; bold: true; fit: true; color: Theme.gold; align: Text.AlignRight }
    }
}
