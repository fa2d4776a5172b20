import QtQuick
import Kavomark
import Kavomark.Widgets

Clip {
    property int column: 0

    x: 190 * column
    height: 27

    Cell { objectName: "NameText"; x: 10; width: 174; size: Theme.small; fit: false }
}
