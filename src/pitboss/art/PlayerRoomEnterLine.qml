import Kavomark
import Kavomark.Widgets

TableRow {
    height: 56

    Cell { objectName: "txtRoomName"; width: 560; size: Theme.large; bold: true }
    Cell { objectName: "txtAdminName"; width: 490 }
    Button { objectName: "EnterButton"; y: 6; height: 44; kind: "primary" }
}
