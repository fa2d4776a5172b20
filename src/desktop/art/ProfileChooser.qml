import QtQuick
import Kavomark
import Kavomark.Widgets

SimulatedDialog {
    objectName: "ProfileChooser"
    title: "SOCIAL SIGN-IN"
    explanation: "This sign-in is simulated, and nothing leaves your machine. These invented people are all friends of each other."
    panelHeight: 560

    List { objectName: "Profiles"; y: contentTop; width: bodyWidth; height: 300; barWidth: 0 }
    Button { objectName: "CancelBtn"; x: (bodyWidth - width) / 2; y: bodyHeight - height; text: "Cancel"; capitals: true }
}
