import QtQuick
import Kavomark.Widgets

// A line of a Table. At full width its cells have 1266 units, with 8 between each two.
ListRow {
    id: root

    default property alias cells: cells.data

    height: 83

    Row { id: cells; x: 12; height: root.height; spacing: 8 }
}
