import Kavomark
import Kavomark.Widgets

TableRow {
    property alias first: first
    property alias second: second

    height: 46

    Cell { id: first; objectName: "SelectionText"; width: 744 }
    Amount { id: second; objectName: "AmountText"; width: 200; size: Theme.body }
}
