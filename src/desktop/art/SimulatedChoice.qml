import QtQuick
import Kavomark
import Kavomark.Widgets

// A stand-in that ends as the user chooses. A button without a label is left out.
SimulatedDialog {
    id: root

    property alias confirmText: confirm.text
    property alias cancelText: cancel.text
    property alias failText: fail.text
    readonly property int contentHeight: bodyHeight - contentTop - Theme.control - 16

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.bodyHeight - Theme.control
        spacing: Theme.gap

        Button { id: cancel; objectName: "CancelBtn"; width: 170; text: "Cancel"; capitals: true; visible: text !== "" }
        Button { id: fail; objectName: "FailBtn"; width: 200; text: "Simulate failure"; kind: "quiet"; capitals: true; visible: text !== "" }
        Button { id: confirm; objectName: "ConfirmBtn"; width: 198; kind: "primary"; capitals: true; visible: text !== "" }
    }
}
