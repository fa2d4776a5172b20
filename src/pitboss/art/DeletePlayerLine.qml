import QtQuick
import Kavomark

TableRow {
    height: 92

    Person { width: 640 }
    Amount { objectName: "txtWeekTotal"; width: 260 }
    Item { width: 142; height: 1 }
    Button { objectName: "DeleteBTN"; y: 20; kind: "danger"; icon: "trash" }
}
