import Kavomark
import Kavomark.Widgets

TableRow {
    Person { width: 310 }
    Cell { objectName: "txtType"; width: 118; color: Theme.muted }
    Select { objectName: "selectType"; autoText: true; maxItems: 7; y: 16; width: 210 }
}
