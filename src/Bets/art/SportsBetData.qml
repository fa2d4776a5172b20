import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    id: root

    height: 104

    Icon { x: 20; y: 34; size: 36; name: "ticket"; tint: Theme.gold }
    // Two long names take a second line rather than shrink past reading.
    Column {
        x: 76
        anchors.verticalCenter: parent.verticalCenter

        Caption { objectName: "SportText"; width: 600; height: 28 }
        Label { objectName: "Headline"; width: 600; size: Theme.large; bold: true; wrap: true; maxLines: 2 }
    }
    Rectangle { x: 692; y: 14; width: 1; height: 76; color: Theme.line }
    Column {
        x: 716
        anchors.verticalCenter: parent.verticalCenter

        // A long name gives way in its middle, so that the time of the game stays.
        Label { objectName: "TeamText"; width: root.width - 732; height: 26; fit: true; smallest: Theme.small; elide: Text.ElideMiddle }
        Label { objectName: "BetText"; width: root.width - 732; height: 30; size: Theme.large; bold: true; color: Theme.gold; fit: true; smallest: Theme.small }
        Label { objectName: "RiskText"; width: root.width - 732; height: 26; bold: true; color: Theme.won; fit: true; smallest: Theme.small }
    }
}
