import QtQuick
import Kavomark
import Kavomark.Widgets

Dialog {
    objectName: "ConfirmBetCreate"

    property alias messageName: message.objectName
    property alias buttonName: button.objectName

    panelWidth: 720
    panelHeight: 400

    Box {
        x: (bodyWidth - width) / 2
        width: 72
        height: 72
        radius: 36
        color: Theme.green

        Icon { anchors.centerIn: parent; name: "check"; size: 44 }
    }
    Label { id: message; objectName: "txtMessageText"; y: 80; width: bodyWidth; height: 96; size: Theme.large; bold: true; align: Text.AlignHCenter; wrap: true; fit: true }
    Label { objectName: "BetNextTxt"; y: 180; width: bodyWidth; height: 36; color: Theme.muted; align: Text.AlignHCenter; fit: true }
    Button { id: button; objectName: "ContinueBtn"; x: (bodyWidth - width) / 2; y: bodyHeight - height; width: 240; kind: "primary"; text: "OK" }
}
