import QtQuick
import Kavomark

// A text in a row or above a column.
Label {
    height: parent.height
    fit: true
}
