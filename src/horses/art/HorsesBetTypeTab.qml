import QtQuick
import Kavomark
import Kavomark.Widgets

Tab {
    property int position
    property int count

    x: position * (width + 4)
    width: Math.min(176, 904 / count - 4)
    height: 44
    textSize: Theme.small
}
