import QtQuick
import Kavomark
import Kavomark.Widgets

// A lettered badge of a lobby row.
Box {
    property alias letter: sign.text

    width: 26
    height: 26
    radius: 6

    Label { id: sign; anchors.fill: parent; align: Text.AlignHCenter; size: Theme.small; bold: true; color: Theme.ink }
}
