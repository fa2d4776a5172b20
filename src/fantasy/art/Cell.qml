import QtQuick
import Kavomark
import Kavomark.Widgets

// A text in a row or above a column.
Label {
    height: parent.height
    fit: true
}
