import QtQuick
import Kavomark.Widgets

// A line of a Table. At full width its cells have 1266 units, with 8 between each two unless said.
ListRow {
    id: root

    default property alias cells: cells.data
    property alias spacing: cells.spacing

    height: 83

    Row { id: cells; x: 12; height: root.height; spacing: 8 }
}
