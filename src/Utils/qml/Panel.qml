import QtQuick
import Kavomark

// A raised slate surface. It stops the pointer.
Box {
    solid: true
    radius: 14
    color: Theme.panel
    borderColor: Theme.line
}
