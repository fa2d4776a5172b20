import Kavomark
import "Columns.js" as Columns

// The holder of a price that can be ticked.
Clip {
    property var column
    property int side

    x: column.x
    y: Columns.lineY(side)
    width: column.width
    height: 44
}
