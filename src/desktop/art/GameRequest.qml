import QtQuick
import Kavomark
import Kavomark.Widgets

SimulatedChoice {
    objectName: "GameRequest"
    explanation: "This request is simulated. These people are invented, and nothing leaves your machine."
    confirmText: "Send"
    panelHeight: 640

    Label { objectName: "Message"; y: contentTop; width: bodyWidth; height: 56; wrap: true; fit: true }
    List { objectName: "People"; y: contentTop + 64; width: bodyWidth; height: contentHeight - 64 }
}
