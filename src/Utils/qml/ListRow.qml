import QtQuick
import Kavomark

// The ground of a row in a List, which sets its width and its index.
Box {
    property int index: 0
    property bool selected: false
    // The whole row is a button.
    property bool tappable: false

    width: 600
    height: 56
    radius: 8
    color: tappable && pressed ? Theme.well : selected || (tappable && hovered) ? Theme.raised
         : index % 2 ? Qt.darker(Theme.row, 1.12) : Theme.row
    borderColor: selected ? Theme.gold : "transparent"
}
