import QtQuick
import Kavomark
import Kavomark.Widgets

SimulatedChoice {
    objectName: "ShareDialog"
    title: "SHARE"
    explanation: "Sharing is simulated: nothing is posted, and nothing leaves your machine."
    confirmText: "Share"
    panelHeight: 380

    Box {
        y: contentTop; width: bodyWidth; height: contentHeight
        color: Theme.row

        Picture { x: 20; y: 24; width: 72; height: 72; source: "shell/emblem" }
        Label { x: 112; y: 16; width: bodyWidth - 128; height: 32; size: 22; bold: true; text: "See my wager on Kavomark" }
        Label { objectName: "Address"; x: 112; y: 50; width: bodyWidth - 128; height: 54; size: Theme.small; color: Theme.muted; wrap: true; fit: true }
    }
}
