import QtQuick
import Kavomark
import Kavomark.Widgets

Tab {
    property int index: 0

    x: 46 * index
    width: 45
    height: 44
    textSize: Theme.small
}
