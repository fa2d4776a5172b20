import QtQuick
import Kavomark

// The heading of a column, or the name of a value.
Label {
    size: Theme.small
    bold: true
    color: Theme.muted
    fit: true
}
