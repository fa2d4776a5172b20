import QtQuick
import Kavomark
import Kavomark.Widgets

// A short value in a table.
Label {
    height: parent.height
    size: Theme.small
    align: Text.AlignHCenter
    fit: true
}
