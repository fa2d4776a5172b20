import QtQuick
import Kavomark
import Kavomark.Widgets

// One of the thirteen leagues, as a button and as a contest's icon.
StateButton {
    id: root

    property int index: 0

    width: 94
    height: 84
    transformOrigin: Item.TopLeft

    Box {
        anchors.fill: parent
        visible: root.enabled || root.shownGrey    // an icon has no frame
        color: root.down ? Theme.well : root.selected ? Theme.raised : root.lit ? Qt.lighter(Theme.row, 1.2) : Theme.row
        borderColor: root.selected ? Theme.gold : Theme.line
        borderWidth: root.selected ? 2 : 1
        opacity: root.shownGrey ? 0.5 : 1
    }
    Picture {
        x: (root.width - width) / 2
        y: 6
        width: root.height - 34
        height: width
        source: "fantasy/leagues/Sport" + root.index
        opacity: root.shownGrey ? 0.4 : 1
    }
    Label {
        objectName: "txtText"
        x: 4
        y: root.height - 28
        width: root.width - 8
        height: 24
        align: Text.AlignHCenter
        size: Theme.small
        bold: true
        fit: true
        color: root.selected ? Theme.gold : root.shownGrey ? "#7b8398" : Theme.text
    }
}
