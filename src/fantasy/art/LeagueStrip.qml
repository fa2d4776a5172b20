import QtQuick
import Kavomark
import Kavomark.Widgets

Row {
    id: root

    spacing: 8
    height: 84

    Repeater {
        model: 13
        LeagueButton {
            objectName: "Sport" + modelData
            index: modelData
            width: Math.floor((root.width - 12 * root.spacing) / 13)
            height: root.height
        }
    }
}
