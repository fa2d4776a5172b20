import QtQuick
import Kavomark
import Kavomark.Widgets

// The cells are named by the prefix and their column: "SportsMon", "SportsTotal".
Item {
    id: root

    property string prefix
    property alias headingName: heading.objectName
    readonly property bool sum: prefix === "Total"

    width: 136 + 7 * 146 + 144   // to the end of the week's total
    height: 60

    Label { id: heading; width: 132; height: root.height; bold: true; fit: true; color: root.sum ? Theme.gold : Theme.text }
    Repeater {
        model: ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun", "Total"]

        MoneyCell {
            required property int index
            required property string modelData

            objectName: root.prefix + modelData
            x: 136 + index * 146
            width: 144
            inset: 4
            sum: root.sum || index === 7
        }
    }
}
