import QtQuick
import Kavomark
import Kavomark.Widgets

Figure {
    width: 96
    size: Theme.body
    bold: true
    align: Text.AlignRight
    color: Theme.won
}
