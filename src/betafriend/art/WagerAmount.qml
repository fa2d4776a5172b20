import QtQuick
import Kavomark
import Kavomark.Widgets

Clip {
    id: root

    property alias placeholderName: field.placeholderName
    property alias softKeyboard: field.softKeyboard

    objectName: "WagerAmount"
    width: 300
    height: Theme.control

    StakeField { id: field; objectName: "WagerAmountTxt"; anchors.fill: parent; padding: 36; size: 22; maxChars: 9 }
    Label { objectName: "WagerDollar"; x: 14; height: root.height; text: "$"; size: Theme.large; bold: true; color: field.focused ? Theme.gold : Theme.muted }
}
