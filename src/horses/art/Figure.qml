import QtQuick
import Kavomark
import Kavomark.Widgets

// A short value in a table.
Cell {
    size: Theme.small
    align: Text.AlignHCenter
}
