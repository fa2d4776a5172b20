import QtQuick
import Kavomark
import Kavomark.Widgets

// Up to 26 stand at their own width; more share the row.
Tab {
    property int position
    property int count

    x: position * Math.min(40, 1040 / count)
    width: count > 26 ? 1040 / count : 38
    height: 44
    radius: 8
    textSize: Theme.small
    padding: 2
}
