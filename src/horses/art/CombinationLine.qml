import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    height: 30
    radius: 6

    Figure { objectName: "IndexText"; x: 4; width: 76; align: Text.AlignRight; color: Theme.muted }
    Figure { objectName: "ValueText"; x: 104; width: 136; align: Text.AlignLeft; bold: true }
}
