import QtQuick
import Kavomark
import Kavomark.Widgets

SimulatedChoice {
    objectName: "OfferWall"
    title: "OFFER WALL"
    explanation: "This offer is simulated: there is nothing to do, and nothing leaves your machine."
    confirmText: "Complete offer"
    panelHeight: 380

    Box {
        y: contentTop; width: bodyWidth; height: contentHeight
        color: Theme.row

        Icon { x: 24; y: 28; size: 64; name: "gift"; tint: Theme.gold }
        Label { objectName: "Task"; x: 112; y: 22; width: 460; height: 32; fit: true }
        Label { objectName: "Reward"; x: 112; y: 56; width: 460; height: 40; size: 28; bold: true; fit: true; color: Theme.gold }
    }
}
