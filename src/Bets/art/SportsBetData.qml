import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    id: root

    height: 104

    Icon { x: 20; y: 34; size: 36; name: "ticket"; tint: Theme.gold }
    Caption { objectName: "SportText"; x: 76; y: 18; width: 600; height: 28 }
    Label { objectName: "Headline"; x: 76; y: 48; width: 600; height: 36; size: Theme.large; bold: true; fit: true }
    Rectangle { x: 692; y: 14; width: 1; height: 76; color: Theme.line }
    Column {
        x: 716
        anchors.verticalCenter: parent.verticalCenter

        Label { objectName: "TeamText"; width: root.width - 732; height: 26; fit: true }
        Label { objectName: "BetText"; width: root.width - 732; height: 30; size: Theme.large; bold: true; color: Theme.gold; fit: true }
        Label { objectName: "RiskText"; width: root.width - 732; height: 26; bold: true; color: Theme.won; fit: true }
    }
}
