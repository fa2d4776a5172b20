import QtQuick
import Kavomark
import Kavomark.Widgets

// The row at the top of the list repeats the user's own entry.
Clip {
    id: root

    property int index
    property bool selected
    readonly property bool medal: index >= 1 && index <= 3

    height: 38

    ListRow { y: 1; width: root.width; height: 36; index: root.index; selected: root.selected }
    Box {
        x: 12; y: 5; width: 64; height: 28
        radius: 14
        color: root.index === 0 ? "white" : root.medal ? [Theme.gold, "#cfd8e6", "#e0a070"][root.index - 1] : "transparent"

        Label {
            objectName: "RankText"
            anchors.fill: parent
            bold: true; fit: true; align: Text.AlignHCenter
            color: root.index === 0 ? "#ff0000" : root.medal ? Theme.ink : Theme.muted
        }
    }
    Avatar { objectName: "Picture"; x: 92; y: 3; width: 32 }
    Label { objectName: "NameText"; x: 138; width: 560; height: root.height; bold: root.selected }
    Label { objectName: "BalanceText"; x: 710; width: root.width - x - 16; height: root.height; bold: true; fit: true; color: Theme.gold; align: Text.AlignRight }
}
