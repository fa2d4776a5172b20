import QtQuick
import Kavomark
import Kavomark.Widgets

SimulatedChoice {
    objectName: "Interstitial"
    title: "ADVERTISEMENT"
    explanation: "This advertisement is simulated. On a phone it would come from an ad network."
    confirmText: "Continue"
    cancelText: ""
    failText: ""
    panelHeight: 540

    Commercial { y: contentTop; width: bodyWidth; height: contentHeight }
}
